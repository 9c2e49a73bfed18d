# Pictograms for the prohibition, mandatory and guide signs, each placed by its
# centre and width so one drawing serves the round and the square signs.
from art2_kit import *  # noqa: F401,F403


def bicycle(cx, cy, width, colour, bg, flip=False):
    """A bicycle in side view, front wheel on the left; 58 wide, 26 high in its own units."""
    s = width / 58.0
    w = 3.2
    body = ring(9, w, colour, 10, 16) + ring(9, w, colour, 48, 16)
    body += lines([[(10, 16), (16, 1.5)], [(13, 1), (20, 1)], [(15.2, 4), (34, 4), (28, 16), (15.2, 4)],
                   [(34, 4), (48, 16), (28, 16)], [(35, 1), (33, 6)], [(31, 0.5), (39, 0.5)]],
                  colour, w)
    return group(body, cx - width / 2 + (0 if not flip else width), cy - 16 * s + 4 * s, s, flip)
