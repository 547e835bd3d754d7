"""The interface's panels and icons. Most are white, and take their colour from their image."""

from palette import AMBER, GOLD, WHITE, color, faded, shade
from picture import Layer
from shapes import arc, box, circle, grown, moved, polar, polygon, stroke, turned, union, without

ICON_SIZE = 128
LARGE_SIZE = 256
LINE = 0.26
LIP = color("#b8c6dc")


def _cross(reach, width):
    bar = stroke([(-reach, -reach), (reach, reach)], width)
    return union(bar, turned(bar, 90))


def _star(radius, rounding):
    corners = [polar(36 * i, radius * (0.52 if i % 2 else 1)) for i in range(10)]
    return moved(polygon(corners, rounding), 0, -0.06)


def _settings():
    teeth = (turned(box(0.42, 1.8, 0.12), angle) for angle in (0, 60, 120))
    return without(union(circle(0.66), *teeth), circle(0.29))


def _restart():
    head = polygon([(-0.02, 0.88), (0.38, 0.6), (-0.02, 0.32)], 0.06)
    return moved(turned(union(arc(0.62, 70, 360, LINE), head), 15), 0, -0.05)


def _next():
    head = stroke([(0.1, 0.58), (0.68, 0), (0.1, -0.58)], 0.3)
    return union(stroke([(-0.68, 0), (0.6, 0)], 0.3), head)


def _sound():
    horn = [(-0.8, 0.22), (-0.5, 0.22), (-0.1, 0.58), (-0.1, -0.58), (-0.5, -0.22), (-0.8, -0.22)]
    return union(polygon(horn, 0.08), arc(0.4, 50, 130, 0.17), arc(0.78, 40, 140, 0.17))


def _vibration():
    phone = without(box(0.88, 1.6, 0.2), box(0.56, 1.1, 0.06, (0, 0.07)))
    buzz = stroke([(0.68, 0.45), (0.86, 0.15), (0.68, -0.15), (0.86, -0.45)], 0.14)
    return union(phone, buzz, lambda x, y: buzz(-x, y))


def _white_flag():
    wave = [(-0.45 + 0.1 * i, 0.07 * polar(36 * i, 1)[0]) for i in range(12)]
    cloth = [(x, y + 0.62) for x, y in wave] + [(x, y - 0.05) for x, y in reversed(wave)]
    mast = union(stroke([(-0.55, -0.78), (-0.55, 0.7)], 0.15), circle(0.13, (-0.55, 0.78)))
    return turned(union(polygon(cloth, 0.04), mast), 8)


def _raised(shape, depth):
    """A face above a darker lip, like a key that can be pressed."""
    return [Layer(moved(shape, 0, -depth / 2), LIP), Layer(moved(shape, 0, depth / 2))]


def _knob(mark, paint):
    shadow = Layer(circle(0.86, (0, -0.05)), shade(0, 0.25), blur=0.16)
    return [shadow, Layer(circle(0.84)), Layer(mark, paint)]


def _prize_star():
    body = _star(0.76, 0.1)
    gleam = stroke([(-0.17, 0.2), (-0.03, 0.5)], 0.09)
    return [
        Layer(grown(body, 0.09)),
        Layer(body, AMBER),
        Layer(moved(_star(0.7, 0.08), 0, 0.03), GOLD),
        Layer(gleam, faded(WHITE, 0.75)),
    ]


def _rays():
    ray = polygon([(0, 0), polar(-8, 2), polar(8, 2)], 0)
    rays = union(*(turned(ray, angle) for angle in range(0, 360, 30)))
    fade = 0.7
    glow = circle(1 - fade / 2)
    return [Layer(lambda x, y: max(rays(x, y) * 30, glow(x, y)), blur=fade)]


def pictures():
    """Each picture's size in pixels and its layers, by name."""
    tick = stroke([(-0.36, 0), (-0.1, -0.27), (0.37, 0.27)], 0.2)
    icons = {
        "settings": _settings(),
        "restart": _restart(),
        "close": _cross(0.55, 0.32),
        "next": _next(),
        "sound": _sound(),
        "vibration": _vibration(),
        "white_flag": _white_flag(),
    }
    return {
        **{f"icon_{name}": (ICON_SIZE, [Layer(shape)]) for name, shape in icons.items()},
        "panel": (ICON_SIZE, [Layer(box(1.97, 1.97, 0.92))]),
        "button": (ICON_SIZE, _raised(box(1.97, 1.77, 0.7), 0.2)),
        "disc": (LARGE_SIZE, [Layer(circle(0.99))]),
        "round_button": (ICON_SIZE, _raised(circle(0.92), 0.13)),
        "knob_on": (ICON_SIZE, _knob(tick, color("#2fbf62"))),
        "knob_off": (ICON_SIZE, _knob(_cross(0.24, 0.2), color("#9aa7ba"))),
        "star": (LARGE_SIZE, _prize_star()),
        "rays": (LARGE_SIZE, _rays()),
    }
