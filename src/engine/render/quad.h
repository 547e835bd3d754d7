#pragma once

#include "engine/assets/mesh.h"

namespace Engine {

/// Empties a mesh that is rebuilt for each picture, keeping its memory.
inline void ClearGeometry(Mesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
}

/// Makes two triangles of the last four vertices: a left and a right one, then another such pair.
inline void JoinLastVertices(Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size() - 4);
    for (const std::uint32_t corner : {0u, 2u, 1u, 1u, 2u, 3u}) {
        mesh.indices.push_back(first + corner);
    }
}

/// A textured rectangle in the xy plane.
inline void AddQuad(Mesh& mesh, Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.positions.emplace_back(glm::mix(min, max, corner), 0.0f);
        mesh.uvs.push_back(glm::mix(uvAtMin, uvAtMax, corner));
    }
    JoinLastVertices(mesh);
}

} // namespace Engine
