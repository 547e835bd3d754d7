"""The little person: 1.5 tall and facing +z. Hundreds are drawn at once, so it stays under 250
triangles. The camera looks down on the crowd, which is why the cap carries the side's colour."""

from mesh import badge, joined, lathe, polygon
from model import Bone, Clip, Model, Pose
from palette import CREAM, INK, SKIN, WHITE, shade
from vectors import Vec3, cos, sin

HEAD_SIDES = 10
BODY_SIDES = 8
LIMB_SIDES = 4
HEAD_RADIUS = 0.265
CAP_LINE = 1.29

HIPS = Vec3(y=0.46)
NECK = Vec3(y=0.92)
SIDES = {"Left": -1, "Right": 1}


def _shoulder(side):
    return Vec3(side * 0.2, 0.86)


def _hip(side):
    return HIPS + Vec3(side * 0.1)


def _cap():
    crown = [(HEAD_RADIUS, CAP_LINE, shade(0.9)), (0.19, 1.44, WHITE), (0, 1.5, WHITE)]
    peak = [(-0.2, 0, 0.15), (-0.13, 0.03, 0.33), (0.13, 0.03, 0.33), (0.2, 0, 0.15)]
    return lathe(crown, HEAD_SIDES) + polygon(peak, shade(0.85)).moved(y=CAP_LINE + 0.01)


def _face():
    skull = [(0.1, 0.9, SKIN), (0.235, 1.0, SKIN), (0.275, 1.14, SKIN)]
    skull.append((HEAD_RADIUS, CAP_LINE, SKIN))
    eye = badge([(sin(a) * 0.036, cos(a) * 0.055) for a in range(0, 360, 60)], INK)
    eyes = (eye.moved(0, 1.13, -0.272).turned(y=180 + side * 20) for side in SIDES.values())
    return lathe(skull, HEAD_SIDES) + joined(eyes)


def _shirt():
    profile = [(0.2, 0.4, shade(0.75)), (0.23, 0.58, shade(0.95)), (0.19, 0.85, WHITE)]
    return lathe(profile + [(0.07, 0.95, shade(0.8))], BODY_SIDES).scaled(z=0.85)


def _arm(profile, name):
    side = SIDES[name]
    limb = lathe(profile, LIMB_SIDES).turned(z=side * 13)
    return limb.moved(*_shoulder(side)).bound(name + "Arm")


def _leg(profile, name):
    return lathe(profile, LIMB_SIDES).moved(_hip(SIDES[name]).x).bound(name + "Leg")


def _uniform():
    sleeve = [(0.08, -0.26, shade(0.9)), (0.085, -0.03, WHITE), (0, 0.05, WHITE)]
    trousers = [(0.085, 0.12, shade(0.55)), (0.11, 0.48, shade(0.6))]
    limbs = joined(_arm(sleeve, name) + _leg(trousers, name) for name in SIDES)
    return _cap().bound("Head") + _shirt().bound("Hips") + limbs


def _body():
    hand = [(0, -0.42, SKIN), (0.085, -0.35, SKIN), (0.06, -0.25, SKIN)]
    shoe = [(0, 0, CREAM), (0.115, 0.02, CREAM), (0.075, 0.14, CREAM)]
    shoes = joined(_leg(shoe, name).scaled(z=1.35).moved(z=0.03) for name in SIDES)
    return _face().bound("Head") + joined(_arm(hand, name) for name in SIDES) + shoes


def _idle(progress):
    sway = sin(360 * progress)
    bounce = cos(720 * progress)
    poses = {
        "Hips": Pose(Vec3(0.02 * sway, 0.015 * (bounce - 1)), Vec3(0, 5 * sway, -3 * sway)),
        # The chin is up, so that the camera above sees a face and not only a cap.
        "Head": Pose(turn=Vec3(-22 + 2 * bounce, 7 * sway, -4 * sway)),
    }
    for name, side in SIDES.items():
        poses[name + "Arm"] = Pose(turn=Vec3(10 * side * sway, 0, side * (3 - 4 * bounce)))
        poses[name + "Leg"] = Pose(turn=Vec3(0, 0, 0.5 * sway))
    return poses


def _running(progress):
    stride = sin(360 * progress)
    poses = {
        "Hips": Pose(Vec3(y=0.13 * stride * stride), Vec3(12, 10 * stride, 0)),
        "Head": Pose(turn=Vec3(-18, -8 * stride, 3 * stride)),
    }
    for name, side in SIDES.items():
        poses[name + "Arm"] = Pose(turn=Vec3(-75 * side * stride - 10, 0, side * 14))
        poses[name + "Leg"] = Pose(turn=Vec3(58 * side * stride - 8))
    return poses


def models():
    bones = [Bone("Hips", HIPS), Bone("Head", NECK, "Hips")]
    for name, side in SIDES.items():
        bones.append(Bone(name + "Arm", _shoulder(side), "Hips"))
        bones.append(Bone(name + "Leg", _hip(side), "Hips"))
    clips = (Clip("Idle", 1.0, 24, _idle), Clip("Running", 0.5, 16, _running))
    return {"human": Model({"Uniform": _uniform(), "Body": _body()}, tuple(bones), clips)}
