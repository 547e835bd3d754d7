"""Flat shapes as signed distances: a shape maps (x, y) to how far outside it that point lies.
y points up, and angles are degrees clockwise from up."""

import math

from vectors import cos, sin


def circle(radius, at=(0, 0)):
    return lambda x, y: math.hypot(x - at[0], y - at[1]) - radius


def box(width, height, corner, at=(0, 0)):
    def distance(x, y):
        dx = abs(x - at[0]) - width / 2 + corner
        dy = abs(y - at[1]) - height / 2 + corner
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - corner

    return distance


def _to_segment(x, y, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    along = min(1, max(0, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - a[0] - dx * along, y - a[1] - dy * along)


def stroke(points, width):
    segments = list(zip(points, points[1:]))
    return lambda x, y: min(_to_segment(x, y, a, b) for a, b in segments) - width / 2


def polygon(corners, rounding):
    edges = list(zip(corners, corners[1:] + corners[:1]))

    def distance(x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
            for (ax, ay), (bx, by) in edges
        )
        nearest = min(_to_segment(x, y, a, b) for a, b in edges)
        return (-nearest if crossings % 2 else nearest) - rounding

    return distance


def polar(angle, radius):
    return (sin(angle) * radius, cos(angle) * radius)


def arc(radius, start, end, width):
    return stroke([polar(angle, radius) for angle in range(start, end + 1, 10)], width)


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grown(shape, margin):
    return lambda x, y: shape(x, y) - margin


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def turned(shape, angle):
    s, c = sin(angle), cos(angle)
    return lambda x, y: shape(x * c - y * s, x * s + y * c)
