"""Bursts: each flying drop hangs on a bone of its own, so that a burst is one mesh."""

from mesh import ball, flat_ring, joined
from model import Bone, Clip, Model, Pose
from palette import WHITE
from vectors import Vec3, around, sin

SECONDS = 0.45
GOLDEN_ANGLE = 137.5
GONE = 0.001  # a scale too small to see that still leaves normals their direction


def _ease_out(progress):
    return 1 - (1 - progress) ** 3


def _burst(drops, drop_radius, reach, rise, centre, centre_pose):
    """`drops` fly out by up to `reach` and arc up by `rise`, round a mesh with its own motion."""
    names = [f"Drop{drop}" for drop in range(drops)]

    def poses(progress):
        result = {"Centre": centre_pose(progress)}
        for drop, name in enumerate(names):
            steepness = (drop + 0.5) / drops
            distance = reach * (1 - 0.55 * steepness) * _ease_out(progress)
            height = rise * (0.2 + steepness) * sin(135 * progress)
            size = max(GONE, (1 - progress**2) * (1 - 0.2 * (drop % 3)))
            result[name] = Pose(around(GOLDEN_ANGLE * drop, distance, height), scale=size)
        return result

    spray = joined(ball(drop_radius, sides=6).bound(name) for name in names)
    bones = [Bone("Root", Vec3())] + [Bone(name, Vec3(), "Root") for name in ["Centre"] + names]
    parts = {"Drops": spray, "Flash": centre.bound("Centre")}
    return Model(parts, tuple(bones), (Clip("Burst", SECONDS, 18, poses),))


def _puff(progress):
    return Pose(scale=max(GONE, sin(min(180, 40 + 220 * progress))))


def _ripple(progress):
    """Spreads, and ends by sinking under the sea."""
    return Pose(Vec3(y=0.1 - 0.85 * progress**2), scale=0.2 + 0.8 * _ease_out(progress))


def models():
    ring = flat_ring([(1.9, WHITE), (1.72, WHITE)], 32)
    return {
        "death_burst": _burst(5, 0.19, 2.3, 1.4, ball(0.42, sides=8), _puff),
        "hit_burst": _burst(12, 0.24, 2.0, 1.8, ring, _ripple),
    }
