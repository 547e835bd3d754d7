"""Vectors and rotations in the game's space: x right, y up, z forward, angles in degrees."""

import math
from typing import NamedTuple


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


class Vec3(NamedTuple):
    x: float = 0.0
    y: float = 0.0
    z: float = 0.0

    def __add__(self, other):
        return Vec3(*(a + b for a, b in zip(self, other)))

    def __sub__(self, other):
        return Vec3(*(a - b for a, b in zip(self, other)))

    def __mul__(self, factor):
        return Vec3(*(a * factor for a in self))

    def cross(self, other):
        x, y, z = other
        return Vec3(self.y * z - self.z * y, self.z * x - self.x * z, self.x * y - self.y * x)

    def normalized(self):
        length = math.hypot(*self)
        return self * (1 / length) if length > 0 else self


def around(angle, radius=1.0, height=0.0):
    """A point on a level circle; angle 0 is forward and 90 is right."""
    return Vec3(sin(angle) * radius, height, cos(angle) * radius)


class Rotation(NamedTuple):
    """A unit quaternion."""

    axis: Vec3
    w: float

    @staticmethod
    def euler(x=0.0, y=0.0, z=0.0):
        """Turns about z, then x, then y, as the engine does."""
        pitch = Rotation(Vec3(x=sin(x / 2)), cos(x / 2))
        yaw = Rotation(Vec3(y=sin(y / 2)), cos(y / 2))
        roll = Rotation(Vec3(z=sin(z / 2)), cos(z / 2))
        return roll.then(pitch).then(yaw)

    def then(self, other):
        axis = self.axis * other.w + other.axis * self.w + other.axis.cross(self.axis)
        return Rotation(axis, self.w * other.w - sum(a * b for a, b in zip(self.axis, other.axis)))

    def apply(self, point):
        twist = self.axis.cross(point) * 2
        return point + twist * self.w + self.axis.cross(twist)
