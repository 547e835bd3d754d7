"""Quiet things in the sea that take no part in play."""

import shore
from mesh import Vertex, ball, joined, lathe, polygon, sheet
from model import Model
from palette import AMBER, BARK, CREAM, DARK_BARK, GOLD, GRASS, LEAF, LEAF_TIP, ROCK
from vectors import Vec3, sin

TRUNK_SEGMENTS = 5
FRONDS = 7


def _frond():
    """A drooping leaf, folded along its rib, that reaches towards +z."""
    rows = []
    for step in range(7):
        along = step / 6
        rib = Vec3(0, 0.95 * along - 1.3 * along * along, 1.35 * along)
        width = 0.3 * round(sin(180 * along**0.8), 6)
        color = tuple(a + (b - a) * along for a, b in zip(LEAF, LEAF_TIP))
        row = []
        for side in (1, 0, -1):
            normal = Vec3(0.5 * side, 1, along - 0.3).normalized()
            row.append(Vertex(rib + Vec3(side * width, -0.4 * abs(side) * width), normal, color))
        rows.append(row)
    return sheet(rows).two_sided()


def _palm(height, lean):
    def spine(along):
        return Vec3(lean * along * along, height * along)

    piece = lathe([(0.11, 0, DARK_BARK), (0.16, 1.15 * height / TRUNK_SEGMENTS, BARK)], 7)
    trunk = joined(piece.moved(*spine(i / TRUNK_SEGMENTS)) for i in range(TRUNK_SEGMENTS))
    fronds = joined(_frond().turned(-14 * (i % 2), 360 * i / FRONDS) for i in range(FRONDS))
    return trunk + (fronds + ball(0.17, DARK_BARK, 6)).moved(*spine(1) + (-lean * 0.25, 0.05, 0))


def _rock(size, seed):
    def swell(angle, radius):
        return radius * (1 + 0.16 * sin(2 * angle + 50 * seed + 200 * radius))

    profile = [(1.0, -0.3, ROCK), (0.95, 0.4, ROCK), (0.55, 0.9, ROCK), (0, 1.0, ROCK)]
    return lathe(profile, 6, swell).faceted().scaled(size, size, size).turned(y=37 * seed)


def _islet():
    swell = shore.coastline(seed=7)
    lawn = lathe([(1.0, -0.25, LEAF), (0.9, -0.08, GRASS), (0, 0.05, GRASS)], shore.SIDES, swell)
    palms = _palm(2.3, 0.6).moved(0.1, -0.1, 0.2)
    palms += _palm(1.9, 0.8).scaled(0.75, 0.75, 0.75).turned(y=160).moved(-0.3, -0.1, -0.2)
    land = shore.beach(1.55, (0.8, -0.2), swell) + lawn + _rock(0.35, 1).moved(0.9, -0.4, -0.8)
    return Model({"Land": land + palms, "Surf": shore.surf(1.55, swell)})


def _rocks():
    stones = [(0.7, 0.0, 0.1), (0.42, 0.85, -0.35), (0.3, -0.6, -0.6)]
    land = joined(_rock(size, i).moved(x, -0.55, z) for i, (size, x, z) in enumerate(stones))
    foam = joined(
        shore.surf(size * 0.95, shore.coastline(i), reach=0.5).moved(x, -0.02 * i, z)
        for i, (size, x, z) in reversed(list(enumerate(stones)))
    )
    return Model({"Land": land, "Surf": foam})


def _buoy():
    """Its origin is on the waterline, about which it rocks."""
    hull = lathe([(0.3, -0.2, CREAM), (0.4, 0.02, CREAM), (0.38, 0.16, CREAM)], 12)
    dome = lathe([(0.38, 0.16, AMBER), (0.25, 0.36, AMBER), (0, 0.44, AMBER)], 12)
    lamp = lathe([(0.04, 0.4, CREAM), (0.04, 0.9, CREAM)], 6) + ball(0.13, GOLD, 8).moved(y=0.95)
    surf = shore.surf(0.33, reach=0.4).moved(y=-0.08)
    return Model({"Buoy": hull + dome + lamp, "Surf": surf})


def _boat():
    """Points towards +x; its origin is on the waterline."""
    shell = [(0.3, -0.2, CREAM), (0.48, 0.3, CREAM), (0.48, 0.3, CREAM), (0.4, 0.3, CREAM)]
    deck = [(0.4, 0.3, BARK), (0.38, 0.2, BARK), (0, 0.2, BARK)]
    hull = (lathe(shell, 16) + lathe(deck, 16)).scaled(x=2.2)
    mast = lathe([(0.05, 0.2, DARK_BARK), (0.04, 2.3, DARK_BARK)], 6).moved(0.15)
    main = polygon([(0.1, 0.55, 0), (-0.95, 0.6, -0.25), (0.1, 2.25, 0)], CREAM)
    jib = polygon([(0.95, 0.45, 0), (0.22, 0.55, -0.2), (0.22, 2.0, 0)], GOLD)
    sails = (main + jib).changed(normal=lambda _: Vec3(-0.3, 0.6, -0.7).normalized())  # sunlit
    surf = shore.surf(0.36, reach=0.4).scaled(x=2.0).moved(y=-0.08)
    return Model({"Boat": hull + mast + sails.two_sided(), "Surf": surf})


def models():
    return {"islet": _islet(), "rocks": _rocks(), "buoy": _buoy(), "boat": _boat()}
