# The black pictograms of the sign pictures: people, animals, vehicles and symbols.
# Each is drawn around its own origin, about 44 units wide and 42 high, ready for Group().

from signs_common import BLACK, WHITE, RED, YELLOW, GREEN, Circle, Fill, Poly, Rect, Ring, Stroke


def Exclamation():
    return Fill("M -4.2 -22 H 4.2 L 2.6 8 H -2.6 Z") + Circle(0, 15, 4)


def Walker(x=0.0, y=0.0, s=1.0):
    """An adult walking to the right, feet at y + 18*s."""

    def P(*pts):
        return "M " + " L ".join(f"{x + px * s:.2f} {y + py * s:.2f}" for px, py in pts)

    return (
        Circle(x + 2 * s, y - 17.5 * s, 4.6 * s)
        + Stroke(P((0.8, -10.5), (-0.3, 1.5)), 7.5 * s)
        + Stroke(P((0.3, -9), (-4.2, -3), (-6.8, 2)), 4 * s)
        + Stroke(P((1, -9), (5, -3), (7.8, 0.5)), 4 * s)
        + Stroke(P((-0.5, 1.5), (-5, 9.5), (-10.5, 16)), 5.2 * s)
        + Stroke(P((0, 1.5), (4.5, 9.5), (6, 17), (10, 17)), 5.2 * s)
    )


def Runner(x=0.0, y=0.0, s=1.0, dress=False):
    """A child running to the left, feet at y + 18*s."""

    def P(*pts):
        return "M " + " L ".join(f"{x + px * s:.2f} {y + py * s:.2f}" for px, py in pts)

    out = (
        Circle(x - 3 * s, y - 21 * s, 4.4 * s)
        + Stroke(P((-1.2, -14.5), (1.8, -3)), 6.5 * s)
        + Stroke(P((-1, -12.5), (-6, -8), (-9.5, -11)), 3.6 * s)
        + Stroke(P((-0.5, -12.5), (4, -7), (8, -8)), 3.6 * s)
        + Stroke(P((1.5, -3), (-4.5, 3), (-4, 11), (-7.5, 12)), 4.4 * s)
        + Stroke(P((2, -3), (6, 5), (11.5, 8.5)), 4.4 * s)
    )
    if dress:
        out += Poly(
            [(x - 1.5 * s, y - 9 * s), (x - 6 * s, y + 1.5 * s), (x + 7.5 * s, y + 0.5 * s),
             (x + 3.5 * s, y - 9 * s)]
        )
    return out


def Children():
    # The taller girl runs ahead, the smaller boy follows; both to the left.
    return Runner(-8, 2, 0.95, dress=True) + Runner(12, 6.5, 0.72)


def Bicycle(x=0.0, y=0.0, s=1.0):
    def P(*pts):
        return "M " + " L ".join(f"{x + px * s:.2f} {y + py * s:.2f}" for px, py in pts)

    return (
        Ring(x - 12.5 * s, y + 10.5 * s, 7.2 * s, 2.6 * s)
        + Ring(x + 12.5 * s, y + 10.5 * s, 7.2 * s, 2.6 * s)
        + Stroke(P((-12.5, 10.5), (-1, 10.5), (-5.5, 0), (8, 0), (-1, 10.5)), 2.4 * s)
        + Stroke(P((12.5, 10.5), (8, 0), (7, -3), (9.5, -3.5)), 2.4 * s)
    )


def Cyclist():
    def P(*pts):
        return "M " + " L ".join(f"{px:.2f} {py:.2f}" for px, py in pts)

    return (
        Bicycle(0, 4)
        + Stroke(P((-5, 2), (2, -11)), 6)
        + Circle(4.5, -16.5, 4.3)
        + Stroke(P((2, -9.5), (7, -4.5), (9.5, 0.5)), 3.6)
        + Stroke(P((-5, 2), (3, 6), (-0.5, 14.5)), 4.2)
    )


def Pedestrian():
    return Walker(0, -3.5, 1.0)


def ArrowHead(tip, direction, length, width, colour=BLACK):
    """A filled triangle whose point is tip, pointing along direction."""
    import math

    dx, dy = direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    px, py = -dy * width / 2, dx * width / 2
    return Poly([tip, (bx + px, by + py), (bx - px, by - py)], colour)


def Crossroads():
    return Rect(-3.75, -22, 7.5, 38) + Rect(-18, -6.5, 36, 7.5)


def CurveLeft():
    # The road bends to the left ahead: up from below, then round to the left.
    return Stroke("M 9 16 C 9 1 5 -8 -3 -10.6", 6.5, cap="butt") + ArrowHead(
        (-13.2, -13.7), (-0.957, -0.29), 11, 15
    )


def DoubleCurveLeft():
    # First to the left, then back to the right: the arrow leaves upwards to the right.
    return Stroke("M 6 16 C 6 6 -8 6 -8 -3 C -8 -9 -3 -11.5 1 -14", 6, cap="butt") + ArrowHead(
        (8.8, -20), (0.8, -0.6), 10, 14
    )


def Percent10(x, y, height=15.0):
    """ "10%" in bold digits, top-left corner at (x, y)."""
    from signs_common import Lettering, LetteringWidth

    scale = height / 28.0
    widths = {"1": 11}
    digits = Lettering("10", x, y, height, BLACK, 3.1, gap=3.0, widths=widths)
    left = x + LetteringWidth("10", height, gap=3.0, widths=widths) + 2.0
    w = 10.0
    return (
        digits
        + Stroke(f"M {left + w - 1:.2f} {y + 1:.2f} L {left + 1:.2f} {y + height - 1:.2f}", 2.2)
        + Circle(left + 2.3, y + 3.2, 2.5)
        + Circle(left + w - 2.3, y + height - 3.2, 2.5)
    )


def PercentWidth(height=15.0):
    from signs_common import LetteringWidth

    return LetteringWidth("10", height, gap=3.0, widths={"1": 11}) + 12.0


def Slope():
    """The black wedge falling to the right, and "10%" above it."""
    return Poly([(-26, 2), (-26, 16), (30, 16)]) + Percent10(-PercentWidth() / 2, -15)


def Rise():
    """The black wedge rising to the right, and "10%" above it."""
    return Poly([(26, 2), (26, 16), (-30, 16)]) + Percent10(-PercentWidth() / 2, -15)


def Bumps():
    return Fill(
        "M -25 16 V 9 C -20 9 -18 0 -12 0 C -6 0 -5 8 0 8 C 5 8 6 0 12 0 "
        "C 18 0 20 9 25 9 V 16 Z"
    )


def NarrowBoth():
    return Stroke("M -14 17 V 6 L -6 -4 V -21", 5.5, cap="butt", join="miter") + Stroke(
        "M 14 17 V 6 L 6 -4 V -21", 5.5, cap="butt", join="miter"
    )


def NarrowRight():
    return Stroke("M -8 17 V -21", 5.5, cap="butt") + Stroke(
        "M 15 17 V 6 L 4 -5 V -21", 5.5, cap="butt", join="miter"
    )


def OncomingTraffic():
    # Traffic keeps right: the own lane on the right goes up, the oncoming one on the left down.
    return (
        Rect(-9.25, -15, 4.5, 22)
        + ArrowHead((-7, 16), (0, 1), 10, 12)
        + Rect(4.75, -7, 4.5, 23)
        + ArrowHead((7, -17), (0, -1), 10, 12)
    )


def TrafficLights():
    return (
        Rect(-7.5, -23, 15, 39, BLACK, 3)
        + Circle(0, -15.5, 4.6, RED)
        + Circle(0, -3.5, 4.6, YELLOW)
        + Circle(0, 8.5, 4.6, GREEN)
    )


def PriorityAhead():
    # A thick upright tapering to the top, crossed by a thin bar.
    return Poly([(-4.5, 16), (4.5, 16), (1.6, -22), (-1.6, -22)]) + Rect(-16, -4.5, 32, 3)

