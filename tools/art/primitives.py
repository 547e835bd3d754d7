"""Plain white shapes, one unit across and centred on the origin."""

from mesh import ball, joined, polygon
from model import Model


def models():
    square = polygon([(-0.5, 0, -0.5), (-0.5, 0, 0.5), (0.5, 0, 0.5), (0.5, 0, -0.5)])
    face = square.moved(y=0.5)
    walls = joined(face.turned(90, heading) for heading in (0, 90, 180, 270))
    return {
        "plane": Model({"Plane": square}),
        "cube": Model({"Cube": face + face.turned(180) + walls}),
        "sphere": Model({"Sphere": ball(0.5, sides=24)}),
    }
