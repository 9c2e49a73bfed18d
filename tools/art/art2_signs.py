# Generates the prohibition, mandatory and guide sign pictures under data/pictures/.
# Run from the repository root: python3 tools/art/art2_signs.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art2_kit import *  # noqa: E402,F401,F403
from art2_pictos import *  # noqa: E402,F401,F403

SIGNS = {}


def sign(folder, name):
    def reg(fn):
        SIGNS[(folder, name)] = fn
        return fn
    return reg


# ---- prohibitions ------------------------------------------------------------

P = "prohibitions"


@sign(P, "verbot-fahrzeuge-aller-art")
def _():
    return svg(prohibition_ring())


@sign(P, "verbot-der-einfahrt")
def _():
    return svg(circle(50, WHITE) + circle(49, RED) + rect(24.5, 48, 62, 14, WHITE))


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


# ---- mandatory -----------------------------------------------------------------

M = "mandatory"


@sign(M, "radweg")
def _():
    return svg(mandatory_disc() + bicycle(CX, 58, 70, WHITE, BLUE))


# ---- guide ---------------------------------------------------------------------

G = "guide"


@sign(G, "einbahnstrasse")
def _():
    x, y, w, h = 3.5, 12, 104, 52
    body = rect(x, y, w, h, BLUE, 4) + rect_rim(x + 1, y + 1, w - 2, h - 2, WHITE, 2, 3)
    ym = y + h / 2
    arrow = [(9, ym - 10), (80, ym - 10), (80, ym - 18), (101, ym), (80, ym + 18), (80, ym + 10),
             (9, ym + 10)]
    body += poly(arrow, WHITE)
    body += text("Einbahnstraße", 46, ym - 3.5, 7, BLACK, 1.5, spacing=-0.4)
    return svg(body, post_top=y + h - 4)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data/pictures"
    only = sys.argv[2:] 
    for (folder, name), fn in SIGNS.items():
        if only and name not in only:
            continue
        write(os.path.join(root, folder), name, fn())


if __name__ == "__main__":
    main()
