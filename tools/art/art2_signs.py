# Generates the prohibition, mandatory and guide sign pictures under data/pictures/.
# Run from the repository root: python3 tools/art/art2_signs.py [OUT_DIR [NAME...]]
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art2_kit import *  # noqa: E402,F401,F403
from art2_pictos import *  # noqa: E402,F401,F403
import pictograms  # noqa: E402  (the danger signs' walker, shared for one look)

SIGNS = {}


def sign(folder, name):
    def reg(fn):
        SIGNS[(folder, name)] = fn
        return fn
    return reg


# ---- prohibitions ------------------------------------------------------------

P = "prohibitions"


def inward_triangles(cx, cy, gap, size, vertical=False):
    """Two black triangles pointing at each other across `gap` (width and height limits)."""
    out = ""
    for sgn in (-1, 1):
        tip = cx + sgn * gap / 2
        base = tip + sgn * size
        tri = [(tip, cy), (base, cy - size * 0.6), (base, cy + size * 0.6)]
        if vertical:
            tri = [(cx + (y - cy), cy + (x - cx)) for x, y in tri]
        out += poly(tri, BLACK)
    return out


@sign(P, "verbot-fahrzeuge-aller-art")
def _():
    return svg(prohibition_ring())


@sign(P, "verbot-der-einfahrt")
def _():
    return svg(circle(50, WHITE) + circle(49, RED) + rect(24.5, 48, 62, 14, WHITE))


@sign(P, "verbot-kraftwagen")
def _():
    return svg(prohibition_ring() + car(CX, 56, 62, BLACK, WHITE))


@sign(P, "verbot-kraftraeder")
def _():
    return svg(prohibition_ring() + motorcycle(CX, 55, 54, BLACK, WHITE))


@sign(P, "verbot-radverkehr")
def _():
    return svg(prohibition_ring() + bicycle(CX, 57, 60, BLACK, WHITE))


@sign(P, "verbot-fussgaenger")
def _():
    return svg(prohibition_ring() + group(pictograms.Pedestrian(), CX, 62.5, 1.4))


@sign(P, "verbot-kraftfahrzeuge-ueber-3-5-t")
def _():
    return svg(prohibition_ring() + lorry(CX, 56, 62, BLACK, WHITE))


@sign(P, "verbot-kraftfahrzeuge")
def _():
    return svg(prohibition_ring() + motorcycle(CX, 38, 36, BLACK, WHITE) + car(CX, 70, 52, BLACK, WHITE))


@sign(P, "verbot-ueber-5-5-t")
def _():
    return svg(prohibition_ring() + number("5,5t", CX, CY, 30, BLACK, s=5.5, w=17, gap=1.5))


@sign(P, "verbot-ueber-2-m-breite")
def _():
    return svg(prohibition_ring() + number("2m", CX, CY, 30, BLACK, s=5.5, w=17, gap=2)
               + inward_triangles(CX, CY, 50, 11))


@sign(P, "verbot-ueber-3-8-m-hoehe")
def _():
    return svg(prohibition_ring() + number("3,8m", CX, CY, 22, BLACK, s=4.6, w=13, gap=1.2)
               + inward_triangles(CX, CY, 34, 12, vertical=True))


@sign(P, "verbot-ueber-10-m-laenge")
def _():
    # A lorry with its length marked under it.
    body = lorry(CX, 40, 52, BLACK, WHITE)
    body += arrow([(CX, 57), (CX - 30, 57)], BLACK, 2.6, 8, 7) + arrow([(CX, 57), (CX + 30, 57)], BLACK, 2.6, 8, 7)
    body += number("10m", CX, 73, 18, BLACK, s=3.6, w=12.5, gap=1.5)
    return svg(prohibition_ring() + body)


@sign(P, "ueberholverbot")
def _():
    return svg(prohibition_ring() + car_rear(38, 58, 28, RED, WHITE) + car_rear(73, 58, 28, BLACK, WHITE))


@sign(P, "ueberholverbot-ueber-3-5-t")
def _():
    return svg(prohibition_ring() + lorry_rear(38, 56, 28, RED, WHITE) + car_rear(73, 59, 28, BLACK, WHITE))


@sign(P, "ende-ueberholverbot")
def _():
    return svg(end_disc() + car_rear(38, 58, 28, DGREY, WHITE) + car_rear(73, 58, 28, DGREY, WHITE)
               + end_stripes())


@sign(P, "ende-ueberholverbot-ueber-3-5-t")
def _():
    return svg(end_disc() + lorry_rear(38, 56, 28, DGREY, WHITE) + car_rear(73, 59, 28, DGREY, WHITE)
               + end_stripes())


@sign(P, "hoechstgeschwindigkeit-30")
def _():
    return svg(prohibition_ring() + number("30", CX, CY, 42, BLACK))


@sign(P, "hoechstgeschwindigkeit-50")
def _():
    return svg(prohibition_ring() + number("50", CX, CY, 42, BLACK))


@sign(P, "hoechstgeschwindigkeit-70")
def _():
    return svg(prohibition_ring() + number("70", CX, CY, 42, BLACK))


@sign(P, "hoechstgeschwindigkeit-100")
def _():
    return svg(prohibition_ring() + number("100", CX, CY, 38, BLACK, w=20, gap=3))


@sign(P, "ende-hoechstgeschwindigkeit-70")
def _():
    return svg(end_disc() + number("70", CX, CY, 42, DGREY) + end_stripes())


@sign(P, "ende-saemtlicher-streckenverbote")
def _():
    return svg(end_disc() + end_stripes(n=6, width=2.4, gap=3.2))


@sign(P, "absolutes-haltverbot")
def _():
    body = circle(50, WHITE) + circle(49, RED) + circle(41, BLUE)
    d = 41 / math.sqrt(2)
    body += lines([[(CX - d, CY - d), (CX + d, CY + d)], [(CX - d, CY + d), (CX + d, CY - d)]], RED, 8, cap="butt")
    return svg(body)


@sign(P, "eingeschraenktes-haltverbot")
def _():
    body = circle(50, WHITE) + circle(49, RED) + circle(41, BLUE)
    d = 41 / math.sqrt(2)
    body += lines([[(CX - d, CY - d), (CX + d, CY + d)]], RED, 8, cap="butt")
    return svg(body)


@sign(P, "verbot-wassergefaehrdende-ladung")
def _():
    body = prohibition_ring() + lorry(CX, 44, 56, BLACK, WHITE)
    waves = []
    for y in (66, 74):
        waves.append([(CX - 26 + i * 1.0, y + 2.2 * math.sin(i / 26.0 * 4 * math.pi)) for i in range(53)])
    body += lines(waves, BLACK, 3)
    return svg(body)


@sign(P, "verbot-gefaehrliche-gueter")
def _():
    return svg(prohibition_ring() + rect(27.5, 39, 56, 32, BROWN) + rect_rim(29, 40.5, 53, 29, BLACK, 3))


@sign(P, "wendeverbot")
def _():
    pts_ = [(66, 84), (66, 44)] + arc(55, 44, 11, 11, 0, -180, 12)[1:] + [(44, 60), (44, 72)]
    return svg(prohibition_ring() + arrow(pts_, BLACK, 7, 18, 13))


@sign(P, "mindestabstand")
def _():
    # Two lorries one behind the other, the gap between them marked.
    body = prohibition_ring() + lorry(32, 45, 27, BLACK, WHITE) + lorry(79, 45, 27, BLACK, WHITE)
    body += arrow([(CX, 47), (CX - 10, 47)], BLACK, 2.4, 7, 5.5) + arrow([(CX, 47), (CX + 10, 47)], BLACK, 2.4, 7, 5.5)
    body += number("50m", CX, 70, 19, BLACK, s=3.8, w=12.5, gap=1.5)
    return svg(body)


@sign(P, "vorrang-des-gegenverkehrs")
def _():
    body = prohibition_ring()
    body += arrow([(67, 88), (67, 22)], RED, 9, 21, 16)
    body += arrow([(42, 28), (42, 84)], BLACK, 6, 15, 12)
    return svg(body)


# ---- mandatory -----------------------------------------------------------------

M = "mandatory"


def turn(right=True):
    sx = 1 if right else -1
    x0 = CX - sx * 11
    pts_ = [(x0 + sx * dx, y) for dx, y in
            [(0, 92), (0, 56)] + [(16 + 16 * math.cos(math.radians(a)), 56 + 16 * math.sin(math.radians(a)))
                                 for a in range(180, 271, 10)][1:] + [(39, 40)]]
    return arrow(pts_, WHITE, 12, 28, 18)


@sign(M, "fahrtrichtung-rechts")
def _():
    return svg(mandatory_disc() + turn(True))


@sign(M, "fahrtrichtung-links")
def _():
    return svg(mandatory_disc() + turn(False))


@sign(M, "fahrtrichtung-geradeaus")
def _():
    return svg(mandatory_disc() + arrow([(CX, 94), (CX, 14)], WHITE, 12, 30, 22))


@sign(M, "fahrtrichtung-geradeaus-oder-rechts")
def _():
    body = arrow([(CX - 6, 94), (CX - 6, 15)], WHITE, 11, 26, 19)
    body += arrow([(CX - 6, 78)] + arc(CX + 10, 62, 16, 16, 180, 270, 8)[1:] + [(CX + 36, 46)], WHITE, 11, 24, 16)
    return svg(mandatory_disc() + body)


@sign(M, "vorbeifahrt-rechts")
def _():
    return svg(mandatory_disc() + arrow([(CX - 26, CY - 26), (CX + 25, CY + 25)], WHITE, 12, 28, 21))


@sign(M, "vorbeifahrt-links")
def _():
    return svg(mandatory_disc() + arrow([(CX + 26, CY - 26), (CX - 25, CY + 25)], WHITE, 12, 28, 21))


@sign(M, "kreisverkehr")
def _():
    body = mandatory_disc()
    r = 26
    for k in range(3):
        a0 = 95 + k * 120
        # The traffic goes round anticlockwise: each arrow runs to a smaller angle,
        # its head along the circle's tangent where the shaft ends.
        a1 = a0 - 62
        body += lines([arc(CX, CY, r, r, a0, a1, 10)], WHITE, 9, cap="butt")
        t = math.radians(a1)
        bx, by = CX + r * math.cos(t), CY + r * math.sin(t)
        ux, uy = math.sin(t), -math.cos(t)
        tip = (bx + ux * 15, by + uy * 15)
        body += poly([tip, (bx - uy * 11.5, by + ux * 11.5), (bx + uy * 11.5, by - ux * 11.5)], WHITE)
    return svg(body)


@sign(M, "radweg")
def _():
    return svg(mandatory_disc() + bicycle(CX, 56, 70, WHITE, BLUE))


@sign(M, "gehweg")
def _():
    return svg(mandatory_disc() + mother_and_child(CX, 55, 64, WHITE, BLUE))


@sign(M, "gemeinsamer-geh-und-radweg")
def _():
    body = mandatory_disc() + mother_and_child(CX, 30, 36, WHITE, BLUE)
    body += rect(12, 52, 87, 3, WHITE) + bicycle(CX, 74, 50, WHITE, BLUE)
    return svg(body)


@sign(M, "getrennter-rad-und-gehweg")
def _():
    body = mandatory_disc() + rect(54, 6, 3, 98, WHITE)
    body += bicycle(32, 57, 38, WHITE, BLUE) + mother_and_child(79, 56, 42, WHITE, BLUE)
    return svg(body)


@sign(M, "reitweg")
def _():
    return svg(mandatory_disc() + group(pictograms.Rider().replace(BLACK, WHITE), CX + 1.5, 63, 1.7))


@sign(M, "mindestgeschwindigkeit-30")
def _():
    return svg(mandatory_disc() + number("30", CX, CY, 44, WHITE))


@sign(M, "ende-mindestgeschwindigkeit-30")
def _():
    d = 48 / math.sqrt(2)
    body = mandatory_disc() + number("30", CX, CY, 44, WHITE)
    body += lines([[(CX - d, CY + d), (CX + d, CY - d)]], RED, 8, cap="butt")
    return svg(body)


@sign(M, "schneeketten")
def _():
    # A tyre seen from the front, its tread crossed by the chain's links.
    body = mandatory_disc() + rect(39.5, 21, 32, 68, WHITE, 11)
    links_ = []
    for k in range(5):
        y = 24 + k * 12.4
        links_ += [[(42, y), (69, y + 12.4)], [(69, y), (42, y + 12.4)]]
    body += lines(links_, BLUE, 2.6, cap="butt")
    body += lines([[(39.5, 40), (39.5, 70)], [(71.5, 40), (71.5, 70)]], BLUE, 2, cap="butt")
    return svg(body)


def zone_frame(inner_fill=WHITE):
    """The white panel of the zone signs, black rim, 104 wide."""
    return rect(3.5, 12, 104, 88, BLACK, 4) + rect(5.5, 14, 100, 84, inner_fill, 2.5)


@sign(M, "bussonderfahrstreifen")
def _():
    x, y, w, h = 13.5, 7, 84, 96
    body = rect(x, y, w, h, BLUE, 5) + rect_rim(x + 1, y + 1, w - 2, h - 2, WHITE, 2, 4)
    body += bus(CX, 42, 62, WHITE, BLUE) + text("BUS", CX, 66, 20, WHITE, 4.2, spacing=1)
    return svg(body)


@sign(M, "fahrradstrasse")
def _():
    body = zone_frame() + circle(25, BLUE, CX, 44) + bicycle(CX, 44, 36, WHITE, BLUE)
    body += fit_text("Fahrradstraße", CX, 76, 12, BLACK, 2.4, 94)
    return svg(body, post_top=96)


@sign(M, "fussgaengerzone")
def _():
    body = zone_frame() + circle(25, BLUE, CX, 44) + mother_and_child(CX, 44, 34, WHITE, BLUE)
    body += text("ZONE", CX, 76, 14, BLACK, 3.4, spacing=1.5)
    return svg(body, post_top=96)


@sign(M, "haltestelle")
def _():
    body = circle(50, WHITE) + circle(49, GREEN) + circle(41, YELLOW)
    body += lines([[(40, 33), (40, 77)], [(71, 33), (71, 77)], [(40, 55), (71, 55)]], GREEN, 9, cap="butt")
    return svg(body)


@sign(M, "taxenstand")
def _():
    body = square(WHITE) + rect_rim(SQ_X + 4, SQ_Y + 4, SQ - 8, SQ - 8, BLACK, 3, 4)
    body += text("TAXI", CX, 44, 22, BLACK, 5, spacing=1)
    return svg(body, post_top=100)


# ---- guide ---------------------------------------------------------------------

G = "guide"


def blue_square(body, bar=False):
    out = square(BLUE) + body
    if bar:
        out += red_bar(SQ_X + 5, SQ_Y + 5, SQ_X + SQ - 5, SQ_Y + SQ - 5, 8)
    return svg(out + square_rim(WHITE), post_top=100)


@sign(G, "einbahnstrasse")
def _():
    x, y, w, h = 3.5, 12, 104, 56
    body = rect(x, y, w, h, BLUE, 4) + rect_rim(x + 1, y + 1, w - 2, h - 2, WHITE, 2, 3)
    ym = y + h / 2
    arrow_ = [(9, ym - 11), (78, ym - 11), (78, ym - 21), (102, ym), (78, ym + 21), (78, ym + 11),
              (9, ym + 11)]
    body += poly(arrow_, WHITE)
    body += fit_text("Einbahnstraße", 44, ym - 4, 8, BLACK, 1.6, 64)
    return svg(body, post_top=y + h - 4)


@sign(G, "sackgasse")
def _():
    return blue_square(rect(46.5, 38, 18, 62, WHITE) + rect(27.5, 20, 56, 18, RED))


def town_sign(name, ende=False):
    x, y, w, h = 3.5, 12, 104, 64
    body = rect(x, y, w, h, YELLOW, 3) + rect_rim(x + 3, y + 3, w - 6, h - 6, BLACK, 3, 2)
    if not ende:
        body += fit_text(name, CX, y + 17, 17, BLACK, 2.8, 88, spacing=0.6)
        body += fit_text("Kreis Beispiel", CX, y + 43, 8, BLACK, 1.8, 84, spacing=0.5)
    else:
        body += fit_text("Beispielheim", CX, y + 10, 11, BLACK, 2.2, 84, spacing=0.5)
        body += rect(x + 5, y + 27, w - 10, 2, BLACK)
        body += fit_text(name, CX, y + 36, 15, BLACK, 2.6, 86, spacing=0.5)
        body += red_bar(x + 8, y + 31, x + w - 8, y + h - 6, 6)
    return svg(body, post_top=y + h - 4)


def fit_text(t, cx, top, size, colour, width, max_w, spacing=0.0):
    k = min(1.0, max_w / text_width(t, size, spacing))
    return text(t, cx, top + size * (1 - k) / 2, size * k, colour, width, spacing * k)


@sign(G, "ortstafel-anfang")
def _():
    return town_sign("Musterstadt")


@sign(G, "ortstafel-ende")
def _():
    return town_sign("Musterstadt", ende=True)


def autobahn_picto():
    body = rect(17.5, 24, 76, 9, WHITE)
    body += rect(20.5, 33, 7, 8, WHITE) + rect(83.5, 33, 7, 8, WHITE)
    body += poly([(19, 97), (50, 97), (53, 39), (47, 39)], WHITE)
    body += poly([(61, 97), (92, 97), (64, 39), (58, 39)], WHITE)
    return body


@sign(G, "autobahn")
def _():
    return blue_square(autobahn_picto())


@sign(G, "ende-autobahn")
def _():
    return blue_square(autobahn_picto(), bar=True)


@sign(G, "kraftfahrstrasse")
def _():
    return blue_square(car(CX, 56, 76, WHITE, BLUE))


@sign(G, "ende-kraftfahrstrasse")
def _():
    return blue_square(car(CX, 56, 76, WHITE, BLUE), bar=True)


@sign(G, "fussgaengerueberweg")
def _():
    body = poly([(CX, 14), (CX + 43, 95), (CX - 43, 95)], WHITE)
    body += group(pictograms.ZebraCrossing(), CX, 68, 1.2)
    return blue_square(body)


def play_street():
    """A house, a grown-up walking, a child running after a ball and a car, on one ground line."""
    body = house(8, 36, 22, 38, WHITE) + rect(14.5, 57, 9, 9, BLUE)
    people = pictograms.Walker(45, 55.5, 1.0) + pictograms.Runner(68, 59.5, 0.8)
    body += people.replace(BLACK, WHITE)
    body += circle(3.5, WHITE, 80.5, 71) + car(95, 68.5, 17, WHITE, BLUE)
    body += rect(8, 76, 95, 3, WHITE)
    return body


@sign(G, "verkehrsberuhigter-bereich")
def _():
    x, y, w, h = 3.5, 12, 104, 72
    body = rect(x, y, w, h, BLUE, 4) + play_street() + rect_rim(x + 1, y + 1, w - 2, h - 2, WHITE, 2, 3)
    return svg(body, post_top=y + h - 4)


@sign(G, "ende-verkehrsberuhigter-bereich")
def _():
    x, y, w, h = 3.5, 12, 104, 72
    body = rect(x, y, w, h, BLUE, 4) + play_street()
    body += red_bar(x + 6, y + 5, x + w - 6, y + h - 5, 7)
    body += rect_rim(x + 1, y + 1, w - 2, h - 2, WHITE, 2, 3)
    return svg(body, post_top=y + h - 4)


def tempo30_zone(ende=False):
    ring_c, num_c = (DGREY, DGREY) if ende else (RED, BLACK)
    body = zone_frame() + circle(27, WHITE, CX, 44) + circle(26.5, ring_c, CX, 44) + circle(21.5, WHITE, CX, 44)
    body += number("30", CX, 44, 22, num_c)
    body += text("ZONE", CX, 76, 14, num_c, 3.4, spacing=1.5)
    if ende:
        body += end_stripes(r=40, cy=56, n=5, width=2.2, gap=2.3)
    return svg(body, post_top=96)


@sign(G, "tempo-30-zone")
def _():
    return tempo30_zone()


@sign(G, "ende-tempo-30-zone")
def _():
    return tempo30_zone(ende=True)


def bold_p(cx, top, h, colour, s):
    w = h * 0.62
    x0 = cx - w / 2 + s / 2
    r = h * 0.27
    bowl = [(x0, top + s / 2), (x0 + w - r - s, top + s / 2)] + arc(x0 + w - r - s, top + s / 2 + r, r, r, -90, 90, 12)[1:] \
        + [(x0, top + s / 2 + 2 * r)]
    return lines([[(x0, top + h), (x0, top)], bowl], colour, s, cap="butt", join="miter")


@sign(G, "parken")
def _():
    return blue_square(bold_p(CX + 2, 20, 70, WHITE, 14))


@sign(G, "parken-auf-gehwegen")
def _():
    body = bold_p(CX + 2, 14, 44, WHITE, 9.5)
    body += poly([(14, 94), (14, 88), (52, 88), (52, 82), (97, 82), (97, 94)], WHITE)
    body += car(CX, 75, 56, WHITE, BLUE)
    return blue_square(body)


@sign(G, "tunnel")
def _():
    body = path("M14,96 L14,52 A41.5,38 0 0 1 97,52 L97,96 Z", WHITE)
    body += path("M29,96 L29,58 A26.5,26 0 0 1 82,58 L82,96 Z", BLACK)
    return blue_square(body)


@sign(G, "nothalte-und-pannenbucht")
def _():
    body = poly([(20, 100), (20, 10), (46, 10), (46, 26), (72, 42), (72, 70), (46, 86), (46, 100)], WHITE)
    body += lines([[(33, 14), (33, 26)], [(33, 36), (33, 48)], [(33, 60), (33, 72)], [(33, 84), (33, 96)]],
                  BLUE, 2.5, cap="butt")
    # a car seen from above, standing in the bay
    body += rect(51, 40, 15, 32, BLUE, 4) + rect(53.5, 46, 10, 6, WHITE, 1) + rect(53.5, 61, 10, 5, WHITE, 1)
    body += lines([[(81, 18), (81, 92)]], WHITE, 3.5, cap="butt")
    return blue_square(body)


@sign(G, "polizei")
def _():
    return blue_square(fit_text("POLIZEI", CX, 46, 18, WHITE, 3.6, 84, spacing=1))


@sign(G, "wasserschutzgebiet")
def _():
    body = rect(16.5, 16, 78, 78, WHITE, 3)
    body += path("M55.5,22 C66,38 72,46 72,56 A16.5,16.5 0 0 1 39,56 C39,46 45,38 55.5,22 Z", BLUE)
    waves = []
    for y in (79, 87):
        waves.append([(22 + i, y + 2.3 * math.sin(i / 67.0 * 6 * math.pi)) for i in range(68)])
    body += lines(waves, BLUE, 3.2)
    return blue_square(body)


@sign(G, "richtgeschwindigkeit-130")
def _():
    return blue_square(number("130", CX, CY, 40, WHITE, w=22, gap=3))


@sign(G, "laternenring")
def _():
    # The ring sits on a lamp post: the lantern's head shows what it marks.
    body = rect(52, 18, 7, 123, LGREY) + poly([(33.5, 4), (77.5, 4), (69.5, 14), (41.5, 14)], LGREY)
    body += rect(43.5, 14, 24, 4, YELLOW)
    body += rect(33.5, 34, 44, 56, WHITE, 2) + rect(37.5, 42, 36, 40, RED) + circle(8, WHITE, CX, 62)
    return svg(body, post_top=None)


@sign(G, "tankstelle")
def _():
    return blue_square(rect(21.5, 21, 68, 68, WHITE, 2) + pump(CX, 55, 50, BLACK, WHITE))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data/pictures"
    only = sys.argv[2:]
    for (folder, name), fn in SIGNS.items():
        if only and name not in only:
            continue
        write(os.path.join(root, folder), name, fn())


if __name__ == "__main__":
    main()
