# The shared drawing kit of the sign pictures: canvas, posts, sign faces and lettering.
# Every helper returns SVG markup in the catalogue's 111x141 picture coordinates.

import math
import os

BLACK = "#000000"
BLUE = "#0000AA"
GREEN = "#00AA00"
RED = "#AA0000"
BROWN = "#AA5500"
LIGHT_GREY = "#AAAAAA"
DARK_GREY = "#555555"
YELLOW = "#FFFF55"
WHITE = "#FFFFFF"

CENTRE_X = 55.5


def Num(v):
    """Writes a coordinate with at most two decimals and no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def Svg(*parts):
    """A whole picture: the dark grey canvas, then the parts in drawing order."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="111" height="141" viewBox="0 0 111 141">\n'
        '<rect width="111" height="141" fill="#555555"/>\n' + "".join(parts) + "</svg>\n"
    )


def Post(top):
    """The light grey post from just under the sign down to the bottom edge."""
    return f'<rect x="52" y="{Num(top)}" width="7" height="{Num(141 - top)}" fill="{LIGHT_GREY}"/>\n'


def Group(dx, dy, body, scale=1.0, mirror=False):
    """Places a pictogram drawn around its own origin at (dx, dy)."""
    sx = -scale if mirror else scale
    if scale == 1.0 and not mirror:
        return f'<g transform="translate({Num(dx)} {Num(dy)})">\n{body}</g>\n'
    return f'<g transform="translate({Num(dx)} {Num(dy)}) scale({Num(sx)} {Num(scale)})">\n{body}</g>\n'


def Fill(d, colour=BLACK):
    return f'<path d="{d}" fill="{colour}"/>\n'


def Stroke(d, width, colour=BLACK, cap="round", join="round"):
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{Num(width)}" '
        f'stroke-linecap="{cap}" stroke-linejoin="{join}"/>\n'
    )


def Circle(cx, cy, r, colour=BLACK):
    return f'<circle cx="{Num(cx)}" cy="{Num(cy)}" r="{Num(r)}" fill="{colour}"/>\n'


def Ring(cx, cy, r, width, colour=BLACK):
    return (
        f'<circle cx="{Num(cx)}" cy="{Num(cy)}" r="{Num(r)}" fill="none" '
        f'stroke="{colour}" stroke-width="{Num(width)}"/>\n'
    )


def Rect(x, y, w, h, colour=BLACK, r=0):
    corner = f' rx="{Num(r)}"' if r else ""
    return (
        f'<rect x="{Num(x)}" y="{Num(y)}" width="{Num(w)}" height="{Num(h)}"{corner} '
        f'fill="{colour}"/>\n'
    )


def Poly(points, colour=BLACK):
    d = "M " + " L ".join(f"{Num(x)} {Num(y)}" for x, y in points) + " Z"
    return Fill(d, colour)


# ---- Polygons with rounded corners, and their insets ----------------------------------------


def _Centroid(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def InsetPolygon(points, d):
    """Moves every edge of a convex polygon inwards by d and returns the new corners."""
    cx, cy = _Centroid(points)
    lines = []
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        if (cx - x0) * nx + (cy - y0) * ny < 0:
            nx, ny = -nx, -ny
        lines.append(((x0 + nx * d, y0 + ny * d), (dx, dy)))
    corners = []
    for i in range(n):
        (p, u), (q, v) = lines[i - 1], lines[i]
        # p + s*u = q + t*v
        det = u[0] * (-v[1]) - u[1] * (-v[0])
        s = ((q[0] - p[0]) * (-v[1]) - (q[1] - p[1]) * (-v[0])) / det
        corners.append((p[0] + s * u[0], p[1] + s * u[1]))
    return corners


def RoundedPolygonPath(points, r):
    """Path data of a convex polygon whose corners are arcs of radius r."""
    n = len(points)
    # Clockwise on screen means the arcs turn with sweep flag 1.
    area = sum(
        points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
        for i in range(n)
    )
    sweep = 1 if area > 0 else 0
    pieces = []
    for i in range(n):
        vx, vy = points[i]
        px, py = points[i - 1]
        qx, qy = points[(i + 1) % n]
        ux, uy = px - vx, py - vy
        wx, wy = qx - vx, qy - vy
        lu, lw = math.hypot(ux, uy), math.hypot(wx, wy)
        ux, uy, wx, wy = ux / lu, uy / lu, wx / lw, wy / lw
        angle = math.acos(max(-1.0, min(1.0, ux * wx + uy * wy)))
        t = r / math.tan(angle / 2)
        a = (vx + ux * t, vy + uy * t)
        b = (vx + wx * t, vy + wy * t)
        pieces.append((a, b))
    d = f"M {Num(pieces[0][0][0])} {Num(pieces[0][0][1])}"
    for i, (a, b) in enumerate(pieces):
        if i:
            d += f" L {Num(a[0])} {Num(a[1])}"
        d += f" A {Num(r)} {Num(r)} 0 0 {sweep} {Num(b[0])} {Num(b[1])}"
    return d + " Z"


def RoundedPolygon(points, r, inset, colour, min_radius=1.0):
    """A rounded polygon moved inwards by inset: its corner radius shrinks by the same amount."""
    return Fill(RoundedPolygonPath(InsetPolygon(points, inset), max(r - inset, min_radius)), colour)


# ---- Danger triangles, give way ---------------------------------------------------------------

TRIANGLE_UP = [(55.5, 8.0), (107.5, 98.0), (3.5, 98.0)]
TRIANGLE_DOWN = [(3.5, 8.0), (107.5, 8.0), (55.5, 98.0)]
TRIANGLE_RADIUS = 6.0
TRIANGLE_RIM = 1.25
TRIANGLE_BORDER = 9.0
# The pictogram sits on the centroid of the white inner triangle.
PICTOGRAM_X = 55.5
PICTOGRAM_Y = 68.0


def TriangleFace(points):
    """White outer rim, red border 9 wide, white inner field."""
    return (
        RoundedPolygon(points, TRIANGLE_RADIUS, 0, WHITE)
        + RoundedPolygon(points, TRIANGLE_RADIUS, TRIANGLE_RIM, RED)
        + RoundedPolygon(points, TRIANGLE_RADIUS, TRIANGLE_RIM + TRIANGLE_BORDER, WHITE, 1.5)
    )


def DangerSign(pictogram, scale=1.0, dy=0.0, dx=0.0):
    """A danger triangle with a pictogram drawn around the origin, placed on the inner centroid."""
    return Svg(
        Post(92),
        TriangleFace(TRIANGLE_UP),
        Group(PICTOGRAM_X + dx, PICTOGRAM_Y + dy, pictogram, scale) if pictogram else "",
    )


# ---- Square signs -----------------------------------------------------------------------------


def SquareFace(colour=BLUE, rim=WHITE):
    """The 96x96 square with a 2-unit rim inside its edge, top-left at (7.5, 7)."""
    return Rect(7.5, 7, 96, 96, rim, 6) + Rect(9.5, 9, 92, 92, colour, 4)


# ---- Lettering --------------------------------------------------------------------------------
# Bold letters and digits as stroke skeletons on a 16x28 cell (the stroke is about 5.5 wide for
# sign lettering); the skeleton keeps half a stroke inside the cell.

GLYPHS = {
    "S": "M 13.2 6.8 C 12.4 4.2 10.6 2.75 8 2.75 C 4.8 2.75 2.9 4.6 2.9 7.6 "
    "C 2.9 11 5.6 12.5 8 13.5 C 11 14.7 13.25 16.4 13.25 20 "
    "C 13.25 23.4 11.1 25.25 8 25.25 C 5.1 25.25 3.3 23.8 2.6 21",
    "T": "M 0 2.75 H 16 M 8 2.75 V 28",
    "O": "M 8 2.75 C 11.7 2.75 13.25 5.2 13.25 9 V 19 C 13.25 22.8 11.7 25.25 8 25.25 "
    "C 4.3 25.25 2.75 22.8 2.75 19 V 9 C 2.75 5.2 4.3 2.75 8 2.75 Z",
    "P": "M 2.75 28 V 2.75 H 7.5 C 11.4 2.75 13.25 5 13.25 9.2 C 13.25 13.4 11.4 15.6 7.5 15.6 "
    "H 2.75",
    "1": "M 3 7.5 L 10 2.75 V 28",
    "0": "M 8 2.75 C 11.7 2.75 13.25 5.6 13.25 10 V 18 C 13.25 22.4 11.7 25.25 8 25.25 "
    "C 4.3 25.25 2.75 22.4 2.75 18 V 10 C 2.75 5.6 4.3 2.75 8 2.75 Z",
    "%": "M 13.5 2.5 L 2.5 25.5 M 4.6 3.2 C 6.4 3.2 7.2 4.6 7.2 7 C 7.2 9.4 6.4 10.8 4.6 10.8 "
    "C 2.8 10.8 2 9.4 2 7 C 2 4.6 2.8 3.2 4.6 3.2 Z M 11.4 17.2 C 13.2 17.2 14 18.6 14 21 "
    "C 14 23.4 13.2 24.8 11.4 24.8 C 9.6 24.8 8.8 23.4 8.8 21 C 8.8 18.6 9.6 17.2 11.4 17.2 Z",
}
GLYPH_WIDTH = 16.0
GLYPH_HEIGHT = 28.0


def Lettering(text, x, y, height, colour, width=5.5, gap=3.0, widths=None):
    """Bold lettering with its top-left corner at (x, y) and the given cap height."""
    scale = height / GLYPH_HEIGHT
    out = ""
    pen = 0.0
    for ch in text:
        glyph_width = (widths or {}).get(ch, GLYPH_WIDTH)
        stroke = width / scale if ch != "%" else width / scale * 0.6
        out += (
            f'<path transform="translate({Num(x + pen * scale)} {Num(y)}) scale({Num(scale)})" '
            f'd="{GLYPHS[ch]}" fill="none" stroke="{colour}" stroke-width="{Num(stroke)}" '
            f'stroke-linecap="butt" stroke-linejoin="miter"/>\n'
        )
        pen += glyph_width + gap
    return out


def LetteringWidth(text, height, gap=3.0, widths=None):
    scale = height / GLYPH_HEIGHT
    total = sum((widths or {}).get(ch, GLYPH_WIDTH) for ch in text) + gap * (len(text) - 1)
    return total * scale


# ---- Output -----------------------------------------------------------------------------------


def WritePictures(folder, pictures):
    """Writes {name: svg text} as folder/name.svg."""
    os.makedirs(folder, exist_ok=True)
    for name, text in pictures.items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


def ClipPolygon(subject, clip):
    """The part of polygon subject inside the convex polygon clip (both lists of corners)."""
    cx, cy = _Centroid(clip)

    def Inside(p, a, b):
        side = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        ref = (b[0] - a[0]) * (cy - a[1]) - (b[1] - a[1]) * (cx - a[0])
        return side * ref >= 0

    def Cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        points, out = out, []
        for j in range(len(points)):
            p, q = points[j - 1], points[j]
            if Inside(q, a, b):
                if not Inside(p, a, b):
                    out.append(Cut(p, q, a, b))
                out.append(q)
            elif Inside(p, a, b):
                out.append(Cut(p, q, a, b))
        if not out:
            break
    return out


def Band(centre, direction, half_width, length=400):
    """A long straight band through centre along direction, 2*half_width wide."""
    dx, dy = direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    px, py = -dy * half_width, dx * half_width
    ax, ay = centre[0] - dx * length, centre[1] - dy * length
    bx, by = centre[0] + dx * length, centre[1] + dy * length
    return [(ax + px, ay + py), (bx + px, by + py), (bx - px, by - py), (ax - px, ay - py)]
