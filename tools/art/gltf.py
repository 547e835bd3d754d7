"""Encodes a model as a self-contained glTF 2.0 file."""

import base64
import json
import struct

from model import Pose
from vectors import Rotation, Vec3

COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER = 34962
INDEX_BUFFER = 34963
INFLUENCES = 4
# Rounding keeps the files the same where maths libraries differ in their last bits.
DECIMALS = 5

UNLIT = "KHR_materials_unlit"
# Both are white, so the vertices' colours show. Haze is for parts that fade out, such as surf.
PAINT = {"name": "Paint", "pbrMetallicRoughness": {"metallicFactor": 0}}
HAZE = {"name": "Haze", "alphaMode": "BLEND", "extensions": {UNLIT: {}}}


def encode(model):
    return _Encoder(model).text()


def _mirrored(vector):
    """glTF is right-handed; this is the mirror that the engine undoes on loading."""
    return Vec3(-vector.x, vector.y, vector.z)


def _mirrored_rotation(euler):
    axis, w = Rotation.euler(*euler)
    return (*(_mirrored(axis) * -1), w)


def _linear(color):
    """A colour as glTF stores it: linear light, in 16 bits."""
    light = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in color[:3]]
    return [round(c * 0xFFFF) for c in (*light, color[3])]


def _rounded(numbers):
    return [round(number, DECIMALS) + 0.0 for number in numbers]


def _padded(influences):
    return influences + [0] * (INFLUENCES - len(influences))


class _Encoder:
    def __init__(self, model):
        self.model = model
        self.bones = {bone.name: bone for bone in model.bones}
        # Bones are the first nodes, so that one index serves for the node and for the joint.
        self.bone_index = {name: index for index, name in enumerate(self.bones)}
        self.buffer = bytearray()
        self.views = []
        self.accessors = []
        self.materials = []

    def text(self):
        bones = [self._bone_node(bone) for bone in self.model.bones]
        skin = {"skin": 0} if bones else {}
        parts = [{"name": name, "mesh": i, **skin} for i, name in enumerate(self.model.parts)]
        roots = ([0] if bones else []) + [len(bones) + i for i in range(len(parts))]
        document = {
            "asset": {"version": "2.0", "generator": "Causeway tools/art"},
            "scene": 0,
            "scenes": [{"nodes": roots}],
            "nodes": bones + parts,
            "meshes": [self._mesh(name, mesh) for name, mesh in self.model.parts.items()],
            "materials": self.materials,
        }
        if HAZE in self.materials:
            document["extensionsUsed"] = [UNLIT]
        if bones:
            document["skins"] = [self._skin()]
            document["animations"] = [self._animation(clip) for clip in self.model.clips]
        uri = "data:application/octet-stream;base64," + base64.b64encode(self.buffer).decode()
        document["accessors"] = self.accessors
        document["bufferViews"] = self.views
        document["buffers"] = [{"byteLength": len(self.buffer), "uri": uri}]
        lines = (f" {json.dumps(key)}: {json.dumps(value)}" for key, value in document.items())
        return "{\n" + ",\n".join(lines) + "\n}\n"

    def _store(self, rows, code="f", target=None, bounded=False, **properties):
        """Appends rows of numbers to the buffer and returns the index of their accessor."""
        rows = [_rounded(row) if code == "f" else row for row in rows]
        data = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
        self.views.append({**view, "target": target} if target else view)
        self.buffer += data + bytes(-len(data) % 4)
        if bounded:
            properties["min"] = [min(column) for column in zip(*rows)]
            properties["max"] = [max(column) for column in zip(*rows)]
        self.accessors.append(
            {
                "bufferView": len(self.views) - 1,
                "componentType": COMPONENT_TYPES[code],
                "type": ELEMENT_TYPES[len(rows[0])],
                "count": len(rows),
                **properties,
            }
        )
        return len(self.accessors) - 1

    def _mesh(self, name, mesh):
        def attribute(read, code="f", **properties):
            return self._store(map(read, mesh.vertices), code, VERTEX_BUFFER, **properties)

        attributes = {
            "POSITION": attribute(lambda v: _mirrored(v.position), bounded=True),
            "NORMAL": attribute(lambda v: _mirrored(v.normal)),
            "COLOR_0": attribute(lambda v: _linear(v.color), "H", normalized=True),
        }
        if self.bones:
            joints = attribute(lambda v: _padded([self.bone_index[b] for b, _ in v.weights]), "B")
            weights = attribute(lambda v: _padded([share for _, share in v.weights]))
            attributes.update(JOINTS_0=joints, WEIGHTS_0=weights)
        # The mirror turns each triangle over, and reversing its corners turns it back.
        corners = ([i] for triangle in mesh.triangles for i in reversed(triangle))
        indices = self._store(corners, "H", INDEX_BUFFER)
        primitive = {"attributes": attributes, "indices": indices, "material": self._material(mesh)}
        return {"name": name, "primitives": [primitive]}

    def _material(self, mesh):
        material = HAZE if any(vertex.color[3] < 1 for vertex in mesh.vertices) else PAINT
        if material not in self.materials:
            self.materials.append(material)
        return self.materials.index(material)

    def _rest_offset(self, bone):
        return bone.position - self.bones[bone.parent].position if bone.parent else bone.position

    def _bone_node(self, bone):
        node = {"name": bone.name, "translation": _rounded(_mirrored(self._rest_offset(bone)))}
        children = [self.bone_index[b.name] for b in self.model.bones if b.parent == bone.name]
        return {**node, "children": children} if children else node

    def _skin(self):
        unturned = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0)
        matrices = [(*unturned, *_mirrored(bone.position * -1), 1) for bone in self.model.bones]
        joints = list(self.bone_index.values())
        return {"joints": joints, "inverseBindMatrices": self._store(matrices)}

    def _animation(self, clip):
        moments = [step / clip.steps for step in range(clip.steps + 1)]
        times = self._store([[moment * clip.seconds] for moment in moments], bounded=True)
        frames = [clip.poses(moment) for moment in moments]
        channels, samplers = [], []
        for name in frames[0]:
            for path, keys in self._tracks(self.bones[name], [frame[name] for frame in frames]):
                target = {"node": self.bone_index[name], "path": path}
                channels.append({"sampler": len(samplers), "target": target})
                samplers.append({"input": times, "output": self._store(keys)})
        return {"name": clip.name, "channels": channels, "samplers": samplers}

    def _tracks(self, bone, poses):
        """The tracks in which the bone leaves its rest."""
        rest = Pose()
        if any(pose.offset != rest.offset for pose in poses):
            yield "translation", [_mirrored(self._rest_offset(bone) + p.offset) for p in poses]
        if any(pose.turn != rest.turn for pose in poses):
            yield "rotation", [_mirrored_rotation(pose.turn) for pose in poses]
        if any(pose.scale != rest.scale for pose in poses):
            yield "scale", [[pose.scale] * 3 for pose in poses]
