"""Writes the game's models and sprites into assets/. Run it as `python3 tools/art`."""

from pathlib import Path

import effects
import gate
import gltf
import human
import picture
import primitives
import scenery
import sprites
import tower

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write(path, data, note):
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)
    print(f"{path}: {note}")


def main():
    for module in (primitives, human, tower, gate, effects, scenery):
        for name, model in module.models().items():
            triangles = sum(len(mesh.triangles) for mesh in model.parts.values())
            write(f"models/{name}.gltf", gltf.encode(model).encode(), f"{triangles} triangles")
    for name, (size, layers) in sprites.pictures().items():
        write(f"sprites/{name}.png", picture.encode(size, layers), f"{size} x {size}")


if __name__ == "__main__":
    main()
