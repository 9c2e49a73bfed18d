#!/usr/bin/env python3
# Writes the danger and priority sign pictures to data/pictures/danger and data/pictures/priority.
# Run from anywhere: python3 tools/art/draw_signs.py; the SVGs it writes are committed with it.

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictograms as pg  # noqa: E402
from signs_common import (  # noqa: E402
    BLACK, BLUE, RED, WHITE, YELLOW, DangerSign, Fill, Group, Lettering, LetteringWidth, Poly,
    Post, RoundedPolygon, Stroke, Svg, TRIANGLE_DOWN, TriangleFace, WritePictures, SquareFace,
    InsetPolygon, Num,
)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def Danger():
    return {
        "gefahrstelle": DangerSign(pg.Exclamation()),
        "fussgaenger": DangerSign(pg.Pedestrian()),
        "kinder": DangerSign(pg.Children()),
        "radverkehr": DangerSign(pg.Cyclist(), scale=0.9, dy=-4),
    }


def Octagon(width, cx=55.5, cy=55.0):
    """A regular octagon with flat top, the given width across its flats."""
    a = width / 2
    b = a * 0.41421356
    return [(cx - b, cy - a), (cx + b, cy - a), (cx + a, cy - b), (cx + a, cy + b),
            (cx + b, cy + a), (cx - b, cy + a), (cx - a, cy + b), (cx - a, cy - b)]


def Stop():
    outline = Octagon(100)
    height = 27
    width = LetteringWidth("STOP", height, gap=3.2)
    return Svg(
        Post(96),
        RoundedPolygon(outline, 2, 0, WHITE, 1),
        RoundedPolygon(outline, 2, 2.5, RED, 0.5),
        Lettering("STOP", 55.5 - width / 2, 55 - height / 2, height, WHITE, 5.6, gap=3.2),
    )


def GiveWay():
    return Svg(Post(40), TriangleFace(TRIANGLE_DOWN))


def Priority():
    return {
        "vorfahrt-gewaehren": GiveWay(),
        "stop": Stop(),
    }


def main():
    WritePictures(os.path.join(ROOT, "data", "pictures", "danger"), Danger())
    WritePictures(os.path.join(ROOT, "data", "pictures", "priority"), Priority())


if __name__ == "__main__":
    main()
