#pragma once

// Private to engine/assets.

#include <tiny_gltf.h>

#include <cstdint>
#include <string_view>

namespace Engine {

/// A set of ways to store numbers: each is a component type, and for whole numbers whether they
/// stand for fractions of their largest value.
using NumberEncodings = std::uint32_t;

constexpr NumberEncodings Encoding(int componentType, bool normalized) {
    const int place = (componentType - TINYGLTF_COMPONENT_TYPE_BYTE) * 2 + (normalized ? 1 : 0);
    return place >= 0 && place < 32 ? NumberEncodings{1} << place : 0;
}

/// What an accessor is read for. The format lets each use store its numbers in some ways only,
/// and a few more where the file uses KHR_mesh_quantization.
struct AccessorUse {
    std::string_view name; // as the file names it
    NumberEncodings encodings;
    NumberEncodings quantizedEncodings = 0;
};

namespace AccessorUses {

inline constexpr NumberEncodings Floats = Encoding(TINYGLTF_COMPONENT_TYPE_FLOAT, false);
inline constexpr NumberEncodings Fractions = Encoding(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true) |
                                             Encoding(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true);
inline constexpr NumberEncodings SignedFractions =
    Encoding(TINYGLTF_COMPONENT_TYPE_BYTE, true) | Encoding(TINYGLTF_COMPONENT_TYPE_SHORT, true);
inline constexpr NumberEncodings Wholes = Encoding(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, false) |
                                          Encoding(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, false);
inline constexpr NumberEncodings SignedWholes =
    Encoding(TINYGLTF_COMPONENT_TYPE_BYTE, false) | Encoding(TINYGLTF_COMPONENT_TYPE_SHORT, false);
inline constexpr NumberEncodings Indices =
    Wholes | Encoding(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, false);
/// Every byte and short, which quantization allows for places and sizes.
inline constexpr NumberEncodings Small = Fractions | SignedFractions | Wholes | SignedWholes;

inline constexpr AccessorUse Position{"POSITION", Floats, Small};
inline constexpr AccessorUse Normal{"NORMAL", Floats, SignedFractions};
inline constexpr AccessorUse TexCoord{"TEXCOORD_0", Floats | Fractions, Small};
inline constexpr AccessorUse Color{"COLOR_0", Floats | Fractions};
inline constexpr AccessorUse Joints{"JOINTS_0", Wholes};
inline constexpr AccessorUse Weights{"WEIGHTS_0", Floats | Fractions};
inline constexpr AccessorUse VertexIndices{"indices", Indices};
inline constexpr AccessorUse SparseIndices{"sparse indices", Indices};
inline constexpr AccessorUse InverseBindMatrices{"inverseBindMatrices", Floats};
inline constexpr AccessorUse Times{"a sampler's input", Floats};
inline constexpr AccessorUse Translation{"translation", Floats, Small};
inline constexpr AccessorUse Rotation{"rotation", Floats | Fractions | SignedFractions};
inline constexpr AccessorUse Scale{"scale", Floats, Small};

} // namespace AccessorUses

} // namespace Engine
