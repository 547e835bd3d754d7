"""The colours painted into the models. A material's colour multiplies them, so whatever takes a
side's colour is painted in shades of white."""


def color(code, alpha=1.0):
    """Red, green, blue and alpha from 0 to 1, from a code such as "#ffcc00"."""
    return (*(channel / 255 for channel in bytes.fromhex(code[1:])), alpha)


def shade(brightness, alpha=1.0):
    return (brightness, brightness, brightness, alpha)


def faded(paint, alpha):
    return (*paint[:3], alpha)


WHITE = shade(1.0)
INK = color("#22304f")
SKIN = color("#ffd9b3")
GOLD = color("#ffcb2e")
GLOW = color("#fff8b8")
AMBER = color("#ff9d1f")
CREAM = color("#fffaf0")
PAVING = color("#f1e6d2")
SAND = color("#ffe9ad")
WET_SAND = color("#f0cc86")
SHALLOWS = color("#a5f5e6")
GRASS = color("#8fdc64")
LEAF = color("#35b866")
LEAF_TIP = color("#8be060")
BARK = color("#c08a55")
DARK_BARK = color("#9c6a3e")
ROCK = color("#b4c0cf")
