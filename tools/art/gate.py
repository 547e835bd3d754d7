"""The multiplier gate: a ring on the water that marks its reach, an arch over it, and a sign.
It stays below height 3.5, so that the sea hides a sunk gate even while a punch enlarges it."""

from mesh import Vertex, badge, ball, flat_ring, joined, lathe, sheet
from model import Model
from palette import AMBER, CREAM, GLOW, GOLD, WHITE, faded
from shore import FOAM_LEVEL, SEA_LEVEL
from vectors import Vec3, around, cos, sin

RADIUS = 1.75
POST_HEIGHT = 0.45
TUBE_RADIUS = 0.2
STRIPES = 9
SIGN_SIZE = (2.5, 1.7)
SIGN_CORNER = 0.55


def _stripe(index):
    def ring(angle):
        outward = Vec3(cos(angle), sin(angle))
        normals = [outward * cos(a) + Vec3(z=sin(a)) for a in range(360, -1, -36)]
        centre = outward * RADIUS + Vec3(y=POST_HEIGHT)
        return [Vertex(centre + n * TUBE_RADIUS, n, CREAM if index % 2 else AMBER) for n in normals]

    return sheet([ring(180 * (index + step / 3) / STRIPES) for step in range(4)])


def _arch():
    post = lathe([(TUBE_RADIUS, SEA_LEVEL, CREAM), (TUBE_RADIUS, POST_HEIGHT, CREAM)], 10)
    post += ball(0.42, AMBER).scaled(y=0.8).moved(y=-0.3)
    return joined(map(_stripe, range(STRIPES))) + post.moved(-RADIUS) + post.moved(RADIUS)


def _ring():
    tube = [(RADIUS + 0.13 * sin(a), -0.13 * cos(a), GOLD) for a in range(0, 361, 45)]
    return lathe(tube, 40).moved(y=-0.35)


def _glow():
    stops = [
        (RADIUS + 0.6, faded(WHITE, 0)),
        (RADIUS + 0.15, faded(WHITE, 0.6)),
        (RADIUS, faded(GLOW, 0.95)),
        (RADIUS - 0.6, faded(GLOW, 0.7)),
        (0, faded(GLOW, 0.55)),
    ]
    return flat_ring(stops, 40).moved(y=FOAM_LEVEL)


def _plate(margin, color):
    x, y = (size / 2 - SIGN_CORNER for size in SIGN_SIZE)
    outline = []
    for quarter, (right, up) in enumerate([(1, 1), (1, -1), (-1, -1), (-1, 1)]):
        for step in range(7):
            corner = around(90 * quarter + 15 * step, SIGN_CORNER + margin)
            outline.append((right * x + corner.x, up * y + corner.z))
    return badge(outline, color)


def _sign():
    """Faces -z, with its front in the plane z = 0."""
    edge = _plate(0.12, AMBER).moved(0, -0.12, 0.06)
    return edge + _plate(0.12, WHITE).moved(z=0.03) + _plate(0, GOLD)


def models():
    return {"gate": Model({"Arch": _arch(), "Ring": _ring(), "Glow": _glow(), "Sign": _sign()})}
