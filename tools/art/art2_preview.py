# Previews a built picture file as one PNG of all its records at game size,
# in the game's palette, until the catalogue tool draws contact sheets itself.
# Usage: python3 tools/art/art2_preview.py swschild.pic out.png [first last [scale [columns]]]
import struct
import sys
import zlib

PALETTE = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
           (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
           (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
W, H, REC = 111, 141, 7902


def record_pixels(rec):
    rows = []
    for r in range(H):
        row = []
        for c in range(W):
            v = 0
            for k in range(4):
                byte = rec[4 + 56 * r + 14 * (3 - k) + c // 8]
                v |= ((byte >> (7 - c % 8)) & 1) << k
            row.append(v)
        rows.append(row)
    return rows


def write_png(path, pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(sum((PALETTE[v] for v in row), ())) for row in pixels)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    with open(path, "wb") as fh:
        fh.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                 + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    data = open(sys.argv[1], "rb").read()
    n = len(data) // REC
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    last = int(sys.argv[4]) if len(sys.argv) > 4 else n
    scale = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    cols = int(sys.argv[6]) if len(sys.argv) > 6 else 10
    picks = list(range(first, last + 1))
    rows_n = (len(picks) + cols - 1) // cols
    sheet = [[7] * ((W + 4) * cols) for _ in range((H + 4) * rows_n)]
    for i, s in enumerate(picks):
        px = record_pixels(data[(s - 1) * REC:s * REC])
        ox, oy = (i % cols) * (W + 4) + 2, (i // cols) * (H + 4) + 2
        for r in range(H):
            sheet[oy + r][ox:ox + W] = px[r]
    if scale > 1:
        sheet = [[v for v in row for _ in range(scale)] for row in sheet for _ in range(scale)]
    write_png(sys.argv[2], sheet)


if __name__ == "__main__":
    main()
