"""Triangle meshes and the few ways in which the models are shaped."""

from dataclasses import dataclass, field, replace
from typing import NamedTuple

from palette import WHITE
from vectors import Rotation, Vec3, around, cos, sin


class Vertex(NamedTuple):
    position: Vec3
    normal: Vec3
    color: tuple = WHITE
    weights: tuple = ()  # pairs of a bone's name and its share


@dataclass(frozen=True)
class Mesh:
    """A triangle (a, b, c) faces along (b - a) x (c - a). Every operation gives a new mesh."""

    vertices: list = field(default_factory=list)
    triangles: list = field(default_factory=list)

    def __add__(self, other):
        first = len(self.vertices)
        shifted = [tuple(first + i for i in triangle) for triangle in other.triangles]
        return Mesh(self.vertices + other.vertices, self.triangles + shifted)

    def changed(self, **rules):
        """Replaces the named fields of each vertex by what their rules make of that vertex."""
        vertices = [v._replace(**{n: rule(v) for n, rule in rules.items()}) for v in self.vertices]
        return replace(self, vertices=vertices)

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.changed(position=lambda v: v.position + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0):
        turn = Rotation.euler(x, y, z).apply
        return self.changed(position=lambda v: turn(v.position), normal=lambda v: turn(v.normal))

    def scaled(self, x=1.0, y=1.0, z=1.0):
        return self.changed(
            position=lambda v: Vec3(v.position.x * x, v.position.y * y, v.position.z * z),
            normal=lambda v: Vec3(v.normal.x / x, v.normal.y / y, v.normal.z / z).normalized(),
        )

    def bound(self, bone):
        return self.changed(weights=lambda v: ((bone, 1.0),))

    def two_sided(self):
        back = self.changed(normal=lambda v: v.normal * -1)
        return self + replace(back, triangles=[t[::-1] for t in self.triangles])

    def faceted(self):
        """The same shape with each triangle lit as a flat face."""
        faces = ([self.vertices[i] for i in triangle] for triangle in self.triangles)
        return joined(polygon([v.position for v in face], face[0].color) for face in faces)


def joined(meshes):
    return sum(meshes, Mesh())


def polygon(corners, color=WHITE):
    """A flat fan from the first corner."""
    a, b, c = (Vec3(*corner) for corner in corners[:3])
    normal = (b - a).cross(c - a).normalized()
    vertices = [Vertex(Vec3(*corner), normal, color) for corner in corners]
    return Mesh(vertices, [(0, i, i + 1) for i in range(1, len(corners) - 1)])


def sheet(rows):
    """Stitches equally long rows of vertices together; it faces along (across) x (down)."""
    width = len(rows[0])
    triangles = []
    for row in range(len(rows) - 1):
        for i in range(row * width, (row + 1) * width - 1):
            triangles += [(i, i + 1, i + width), (i + 1, i + width + 1, i + width)]
    return _welded([vertex for row in rows for vertex in row], triangles)


def _welded(vertices, triangles):
    """Shares equal vertices, and leaves out triangles that have no area."""
    indices = {}
    kept = []
    for triangle in triangles:
        if len({vertices[i].position for i in triangle}) == 3:
            kept.append(tuple(indices.setdefault(vertices[i], len(indices)) for i in triangle))
    return Mesh(list(indices), kept)


def true_circle(angle, radius):
    return radius


def lathe(profile, sides, swell=true_circle):
    """Spins (radius, height, colour) points, listed bottom first, about the y axis.

    A point given twice makes a crease. `swell` may vary a radius with the angle.
    """
    points = [Vec3(0, height, radius) for radius, height, _ in profile]
    faces = [Vec3(0, a.z - b.z, b.y - a.y).normalized() for a, b in zip(points, points[1:])]
    normals = [(a + b).normalized() for a, b in zip([Vec3()] + faces, faces + [Vec3()])]
    angles = [360 * (side % sides) / sides for side in range(sides + 1)]

    def vertex(angle, radius, height, color, normal):
        if radius == 0:
            return Vertex(Vec3(y=height), Vec3(y=normal.y).normalized(), color)
        position = around(angle, swell(angle, radius), height)
        return Vertex(position, around(angle, normal.z, normal.y), color)

    return sheet([[vertex(a, *point, n) for a in angles] for point, n in zip(profile, normals)])


def ball(radius, color=WHITE, sides=12):
    bands = max(2, sides // 2)
    angles = [180 * band / bands for band in range(bands + 1)]
    return lathe([(round(sin(a), 9) * radius, -cos(a) * radius, color) for a in angles], sides)


def flat_ring(stops, sides, swell=true_circle):
    """A level ring that faces up, from (radius, colour) stops listed outermost first."""
    return lathe([(radius, 0, color) for radius, color in stops], sides, swell)


def badge(outline, color=WHITE):
    """A flat shape that faces -z, from (x, y) corners listed clockwise round the origin."""
    return polygon([(0, 0, 0)] + [(x, y, 0) for x, y in outline + outline[:1]], color)
