"""What a model file holds: named parts and, when it moves, bones and clips."""

from typing import Callable, NamedTuple, Optional

from mesh import Mesh
from vectors import Vec3


class Bone(NamedTuple):
    name: str
    position: Vec3  # at rest, in the model's space
    parent: Optional[str] = None


class Pose(NamedTuple):
    """How a bone departs from its rest."""

    offset: Vec3 = Vec3()
    turn: Vec3 = Vec3()  # Euler angles
    scale: float = 1.0


class Clip(NamedTuple):
    name: str
    seconds: float
    steps: int
    poses: Callable[[float], dict]  # from progress, 0 to 1, to a pose for each bone that moves


class Model(NamedTuple):
    parts: dict[str, Mesh]
    bones: tuple = ()  # the root first; with bones, every part is skinned
    clips: tuple = ()
