#!/usr/bin/env python3
# Writes the danger and priority sign pictures to data/pictures/danger and data/pictures/priority.
# Run from anywhere: python3 tools/art/draw_signs.py; the SVGs it writes are committed with it.

import os
import sys

# The kit is imported from beside this script; leave no bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictograms as pg  # noqa: E402
from signs_common import (  # noqa: E402
    BLACK, BLUE, RED, WHITE, YELLOW, DangerSign, Fill, Group, Lettering, LetteringWidth, Poly,
    Post, RoundedPolygon, Stroke, Svg, TRIANGLE_DOWN, TriangleFace, WritePictures, SquareFace,
    InsetPolygon, Num, ClipPolygon, Band, PICTOGRAM_X, PICTOGRAM_Y, TRIANGLE_UP,
)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def Mirrored(pictogram, scale=1.0, dy=0.0):
    """A danger sign whose pictogram is the mirror image of another's."""
    return Svg(
        Post(92),
        TriangleFace(TRIANGLE_UP),
        Group(PICTOGRAM_X, PICTOGRAM_Y + dy, pictogram, scale, mirror=True),
    )


def StAndrewsCross():
    """Two crossed bars, red at the tips and between, white in the crossing."""
    import math

    centre = (55.5, 50.0)
    half_length, half_width = 49.0, 6.5
    out = ""
    # Segments along each bar, from its centre outwards: (from, to, colour).
    segments = [(0, 7, WHITE), (7, 21, RED), (21, 35, WHITE), (35, half_length, RED)]
    for angle in (55.0, 125.0):
        dx, dy = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
        px, py = -dy * half_width, dx * half_width
        for sign in (1, -1):
            for a, b, colour in segments:
                ax, ay = centre[0] + sign * dx * a, centre[1] + sign * dy * a
                bx, by = centre[0] + sign * dx * b, centre[1] + sign * dy * b
                out += Poly([(ax + px, ay + py), (bx + px, by + py), (bx - px, by - py),
                             (ax - px, ay - py)], colour)
    return Svg(Post(80), out)


def Beacon():
    """The three-stripe beacon for the right-hand side: red stripes falling towards the road."""
    left, top, width, height = 40.5, 8.0, 30.0, 110.0
    board = [(left, top), (left + width, top), (left + width, top + height), (left, top + height)]
    stripes = ""
    for centre_y in (30.0, 63.0, 96.0):
        band = Band((left + width / 2, centre_y), (1, -1), 7.5 * 0.7071)
        stripes += Poly(ClipPolygon(band, board), RED)
    return Svg(Post(top + height - 2), Poly(board, WHITE), stripes)


def Danger():
    return {
        "gefahrstelle": DangerSign(pg.Exclamation()),
        "kreuzung-vorfahrt-von-rechts": DangerSign(pg.Crossroads()),
        "kurve-links": DangerSign(pg.CurveLeft()),
        "kurve-rechts": Mirrored(pg.CurveLeft()),
        "doppelkurve-zunaechst-links": DangerSign(pg.DoubleCurveLeft()),
        "doppelkurve-zunaechst-rechts": Mirrored(pg.DoubleCurveLeft()),
        "gefaelle": DangerSign(pg.Slope()),
        "steigung": DangerSign(pg.Rise()),
        "unebene-fahrbahn": DangerSign(pg.Bumps()),
        "schleudergefahr": DangerSign(pg.Skidding()),
        "schnee-eisglaette": DangerSign(pg.Snowflake()),
        "steinschlag": DangerSign(pg.Rockfall()),
        "splitt-schotter": DangerSign(pg.LooseChippings()),
        "seitenwind": DangerSign(pg.Windsock(), dx=2.0),
        "verengung-beidseitig": DangerSign(pg.NarrowBoth()),
        "verengung-rechts": DangerSign(pg.NarrowRight()),
        "verengung-links": Mirrored(pg.NarrowRight()),
        "arbeitsstelle": DangerSign(pg.Roadworks()),
        "stau": DangerSign(pg.Queue()),
        "gegenverkehr": DangerSign(pg.OncomingTraffic()),
        "bewegliche-bruecke": DangerSign(pg.MovableBridge()),
        "ufer": DangerSign(pg.Quay()),
        "lichtzeichenanlage": DangerSign(pg.TrafficLights()),
        "fussgaenger": DangerSign(pg.Pedestrian()),
        "fussgaengerueberweg-voraus": DangerSign(pg.ZebraCrossing()),
        "kinder": DangerSign(pg.Children()),
        "radverkehr": DangerSign(pg.Cyclist(), scale=0.9, dy=-4),
        "viehtrieb": DangerSign(pg.Cow(), 0.9, 1.0, 2.0),
        "wildwechsel": DangerSign(pg.Deer(), 0.92, 3.0, 3.5),
        "reiter": DangerSign(pg.Rider(), 0.85, 2.0, 3.0),
        "amphibienwanderung": DangerSign(pg.Frog()),
        "flugbetrieb": DangerSign(pg.Aeroplane(), 0.82),
        "bahnuebergang-unbeschrankt": DangerSign(pg.SteamLocomotive(), 0.85, 3.5, -0.5),
        "bahnuebergang-beschrankt": DangerSign(pg.LevelCrossingGate()),
        "andreaskreuz": StAndrewsCross(),
        "bake-dreistreifig-rechts": Beacon(),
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


DIAMOND = [(55.5, 5.0), (105.5, 55.0), (55.5, 105.0), (5.5, 55.0)]


def DiamondFace():
    """Thin black outline, white border, yellow square."""
    return (
        Poly(DIAMOND, BLACK)
        + Poly(InsetPolygon(DIAMOND, 0.9), WHITE)
        + Poly(InsetPolygon(DIAMOND, 8.5), YELLOW)
    )


def PriorityRoad():
    return Svg(Post(100), DiamondFace())


def EndOfPriorityRoad():
    # The priority road sign struck through by a band of thin black strokes.
    strokes = ""
    inner = InsetPolygon(DIAMOND, 0.9)
    for offset in (-12, -6, 0, 6, 12):
        centre = (55.5 + offset * 0.7071, 55.0 + offset * 0.7071)
        strokes += Poly(ClipPolygon(Band(centre, (1, -1), 1.25), inner), BLACK)
    return Svg(Post(100), DiamondFace(), strokes)


def PriorityOverOncoming():
    # Big white arrow up on the right for the own direction, small red arrow down on the left.
    return Svg(
        Post(100),
        SquareFace(BLUE, WHITE),
        Poly([(62, 92), (62, 42), (52, 42), (68, 17), (84, 42), (74, 42), (74, 92)], WHITE),
        Poly([(35, 18), (35, 64), (29, 64), (38.5, 84), (48, 64), (42, 64), (42, 18)], RED),
    )


def Priority():
    return {
        "vorfahrt": DangerSign(pg.PriorityAhead()),
        "vorfahrt-gewaehren": GiveWay(),
        "stop": Stop(),
        "vorfahrtstrasse": PriorityRoad(),
        "ende-vorfahrtstrasse": EndOfPriorityRoad(),
        "vorrang-vor-gegenverkehr": PriorityOverOncoming(),
    }


def main():
    WritePictures(os.path.join(ROOT, "data", "pictures", "danger"), Danger())
    WritePictures(os.path.join(ROOT, "data", "pictures", "priority"), Priority())


if __name__ == "__main__":
    main()
