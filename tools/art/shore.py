"""Where land meets the sea."""

from mesh import flat_ring, lathe, true_circle
from palette import SAND, SHALLOWS, WET_SAND, WHITE, faded
from vectors import sin

SEA_LEVEL = -0.6
# High enough to stay above the sea while a punch scales its tower by 1.25.
FOAM_LEVEL = -0.47
SIDES = 48


def coastline(seed, inside=0.0):
    """A lathe swell that bends every radius beyond `inside` into the same gentle bays."""

    def swell(angle, radius):
        bays = 0.07 * sin(3 * angle + 70 * seed) + 0.05 * sin(5 * angle + 130 * seed)
        return radius + bays if radius > inside else radius

    return swell


def beach(waterline, crest, swell):
    """Sand that rises from under the sea, through `waterline`, to a (radius, height) crest."""
    radius, height = crest
    profile = [
        (waterline + 0.15, SEA_LEVEL - 0.15, WET_SAND),
        (waterline, FOAM_LEVEL, WET_SAND),
        (waterline - 0.16, FOAM_LEVEL + 0.1, SAND),
        (radius, height, SAND),
    ]
    return lathe(profile, SIDES, swell)


def surf(waterline, swell=true_circle, reach=1.0):
    """A line of foam, and shallows that fade into the open sea; drawn blended and unlit."""
    foam = waterline + 0.2 * reach
    stops = [
        (waterline + 1.7 * reach, faded(SHALLOWS, 0.0)),
        (waterline + 0.75 * reach, faded(SHALLOWS, 0.42)),
        (foam + 0.04, faded(SHALLOWS, 0.75)),
        (foam, faded(WHITE, 0.95)),
        (waterline * 0.7, faded(WHITE, 0.95)),
    ]
    return flat_ring(stops, SIDES, swell).moved(y=FOAM_LEVEL)
