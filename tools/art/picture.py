"""Paints shapes into square, antialiased PNG pictures."""

import struct
import zlib
from typing import Callable, NamedTuple

from palette import WHITE


class Layer(NamedTuple):
    shape: Callable
    color: tuple = WHITE
    blur: float = 0.0  # the width of the edge; never less than one pixel


def encode(size, layers):
    """The picture spans -1 to 1 both ways; later layers cover earlier ones."""
    pixel = 2 / size
    centres = [(i + 0.5) * pixel - 1 for i in range(size)]
    no_filter = b"\0"
    rows = (no_filter + b"".join(_paint(layers, x, -y, pixel) for x in centres) for y in centres)
    eight_bit_rgba = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    chunks = [
        (b"IHDR", eight_bit_rgba),
        (b"IDAT", zlib.compress(b"".join(rows), 9)),
        (b"IEND", b""),
    ]
    return b"\x89PNG\r\n\x1a\n" + b"".join(_chunk(kind, data) for kind, data in chunks)


def _paint(layers, x, y, pixel):
    # Clear pixels keep the lowest layer's colour, so that filtering leaves no dark fringe.
    color, alpha = layers[0].color[:3], 0.0
    for layer in layers:
        inside = min(1, max(0, 0.5 - layer.shape(x, y) / max(1.5 * pixel, layer.blur)))
        cover = inside * inside * (3 - 2 * inside) * layer.color[3]
        if cover > 0:
            alpha += cover * (1 - alpha)
            color = [old + (new - old) * cover / alpha for old, new in zip(color, layer.color)]
    return bytes(round(channel * 255) for channel in (*color, alpha))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
