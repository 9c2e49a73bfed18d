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
