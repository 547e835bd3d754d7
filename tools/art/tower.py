"""A tower: its island in five sizes, the pole that is stacked on it, and the flag on top."""

import shore
from mesh import Vertex, badge, ball, flat_ring, joined, lathe, sheet
from model import Bone, Clip, Model, Pose
from palette import CREAM, GOLD, PAVING, WHITE, shade
from vectors import Vec3, cos, sin

MAX_RINGS = 5
RING_SPACING = 0.5
RIM_WIDTH = 0.34
BEACH_WIDTH = 0.5
# Below the bridges, which start over the rim and lie as low as -0.01.
RIM_TOP = -0.04

POLE_HEIGHT = 1.5
POLE_RADIUS = 0.1
MAST_HEIGHT = 2.5
CLOTH_LENGTH = 1.85
CLOTH_HEIGHT = 1.4
CLOTH_MIDDLE = MAST_HEIGHT - CLOTH_HEIGHT / 2 - 0.16
CLOTH_BONES = 6
CLOTH_COLUMNS = 15
CLOTH_NORMAL = Vec3(0, 0.3, -1).normalized()  # tipped towards the sun
HEM_TOP = 1.16
HEM_TAIL = 1.07


def _floor(rings, radius):
    """Paving with a band under each ring of humans."""
    edges = [0] + [RING_SPACING * (ring + 0.5) for ring in range(rings)] + [radius]
    bands = zip(edges, edges[1:], [CREAM, PAVING] * MAX_RINGS)
    top = joined(flat_ring([(outer, c), (inner, c)], shore.SIDES) for inner, outer, c in bands)
    return top + lathe([(radius + 0.02, RIM_TOP - 0.02, PAVING), (radius, 0, PAVING)], shore.SIDES)


def _rim(radius):
    outer = radius + RIM_WIDTH
    profile = [
        (outer, -0.36, shade(0.7)),
        (outer, RIM_TOP - 0.09, shade(0.92)),
        (outer - 0.09, RIM_TOP, WHITE),
        (radius, RIM_TOP, WHITE),
    ]
    return lathe(profile, shore.SIDES)


def _island(rings):
    radius = (rings - 1) * RING_SPACING + 0.75  # the game's radius of a tower
    wall = radius + RIM_WIDTH
    waterline = wall + BEACH_WIDTH
    swell = shore.coastline(seed=rings, inside=wall)
    ground = _floor(rings, radius) + shore.beach(waterline, (wall - 0.05, -0.3), swell)
    return Model({"Ground": ground, "Rim": _rim(radius), "Surf": shore.surf(waterline, swell)})


def _rod(radius, height, color=WHITE):
    return lathe([(radius, 0, color), (radius, height, color), (0, height + 0.02, color)], 10)


def _cloth_weights(vertex):
    """Shares a vertex between the two bones that it lies between."""
    along = min(vertex.position.x / CLOTH_LENGTH * (CLOTH_BONES - 1), CLOTH_BONES - 1)
    first = min(int(along), CLOTH_BONES - 2)
    share = round((along - first) * 64) / 64  # so that the two add up to exactly 1
    weights = ((f"Cloth{first}", 1 - share), (f"Cloth{first + 1}", share))
    return tuple(weight for weight in weights if weight[1] > 0)


def _fabric(columns, rows):
    """Part of a swallow-tailed flag that flies towards +x. Columns run from 0 at the mast to 1 at
    the tail, and rows from 1 at the top to -1."""

    def vertex(along, up):
        length = CLOTH_LENGTH * (0.8 + 0.2 * abs(up))
        height = CLOTH_HEIGHT / 2 * (1 - 0.12 * along)
        return Vertex(Vec3(along * length, CLOTH_MIDDLE + up * height), CLOTH_NORMAL)

    return sheet([[vertex(along, up) for along in columns] for up in rows]).two_sided()


def _cloth_and_hem():
    """The white hem sets the flag off against a crowd of its own colour."""
    columns = [column / CLOTH_COLUMNS for column in range(CLOTH_COLUMNS + 1)]
    hem = _fabric(columns, (HEM_TOP, 1)) + _fabric(columns, (-1, -HEM_TOP))
    hem += _fabric((1, HEM_TAIL), (HEM_TOP, 1, 0, -1, -HEM_TOP))
    return _fabric(columns, (1, 0, -1)), hem


def _emblem():
    points = [(36 * i, 0.2 if i % 2 else 0.42) for i in range(10)]
    star = badge([(sin(angle) * radius, cos(angle) * radius) for angle, radius in points])
    star = star.changed(normal=lambda _: CLOTH_NORMAL)
    return star.moved(CLOTH_LENGTH * 0.4, CLOTH_MIDDLE - 0.02, -0.06)


def _flap(progress):
    """A wave that grows as it runs from the mast to the tail."""
    poses = {}
    for bone in range(1, CLOTH_BONES):
        along = bone / (CLOTH_BONES - 1)
        phase = 360 * (along - progress)
        offset = Vec3(0, 0.05 * along * sin(phase + 60), 0.2 * along * sin(phase))
        poses[f"Cloth{bone}"] = Pose(offset, Vec3(y=-32 * along * cos(phase)))
    return poses


def _flag():
    spacing = CLOTH_LENGTH / (CLOTH_BONES - 1)
    bones = [Bone("Cloth0", Vec3(y=CLOTH_MIDDLE))]
    for bone in range(1, CLOTH_BONES):
        bones.append(Bone(f"Cloth{bone}", Vec3(bone * spacing, CLOTH_MIDDLE), "Cloth0"))
    mast = _rod(0.07, MAST_HEIGHT, CREAM) + ball(0.17, GOLD).moved(y=MAST_HEIGHT + 0.1)
    cloth, hem = _cloth_and_hem()
    # The game colours the first skinned part, which therefore has to be the cloth.
    parts = {
        "Cloth": cloth.changed(weights=_cloth_weights),
        "Trim": (hem + _emblem()).changed(weights=_cloth_weights) + mast.bound("Cloth0"),
    }
    return Model(parts, tuple(bones), (Clip("Flap", 1.2, 24, _flap),))


def models():
    islands = {f"island_{rings}": _island(rings) for rings in range(1, MAX_RINGS + 1)}
    collar = ball(0.15, sides=10).scaled(y=0.6).moved(y=POLE_HEIGHT)
    pole = Model({"Pole": _rod(POLE_RADIUS, POLE_HEIGHT) + collar})
    return {**islands, "pole": pole, "flag": _flag()}
