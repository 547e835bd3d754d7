/*
 * Edits triangle meshes in memory: joins two of them, and derives bounds, normals and the number
 * of joints from the lists. The methods keep each vertex list either empty or as long as
 * `positions`, and rely on the indices being in range.
 */
#include "engine/assets/mesh.h"

#include <algorithm>

namespace Engine {
namespace {

/// Joins two vertex lists, either of which may be absent, of meshes with so many vertices.
template <class T>
void Join(std::vector<T>& list, std::size_t count, const std::vector<T>& added,
          std::size_t addedCount, const T& filler) {
    // If both lists are absent the result stays absent. With 3 vertices lacking colours and 2 that
    // have them, the first resize adds 3 fillers and the insert adds 2; in the reverse case the
    // last resize supplies the fillers.
    if (!list.empty() || !added.empty()) {
        list.resize(count, filler);
        list.insert(list.end(), added.begin(), added.end());
        list.resize(count + addedCount, filler);
    }
}

} // namespace

int Mesh::CountJoints() const {
    int count = 0;
    for (const Joints& ofVertex : joints) {
        count = std::max(count, std::ranges::max(ofVertex) + 1);
    }
    return count;
}

// Both counts are taken before `positions` grows, because each later Join and the shift of the
// indices need the old length.
void Mesh::Append(const Mesh& other) {
    const std::size_t count = positions.size();
    const std::size_t added = other.positions.size();
    Join(positions, count, other.positions, added, Vec3{});
    Join(normals, count, other.normals, added, Axis::Up);
    Join(uvs, count, other.uvs, added, Vec2{});
    Join(colors, count, other.colors, added, Colors::White);
    Join(joints, count, other.joints, added, Joints{});
    Join(weights, count, other.weights, added, Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    for (const std::uint32_t index : other.indices) {
        indices.push_back(index + static_cast<std::uint32_t>(count));
    }
}

void Mesh::RecalculateBounds() {
    // Starting from a real vertex keeps the origin out of the bounds; an empty mesh gets a point
    // at the origin.
    Vec3 min = positions.empty() ? Vec3{} : positions.front();
    Vec3 max = min;
    for (const Vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    bounds = Bounds::FromCorners(min, max);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& first = positions[indices[i]];
        // Left unnormalised, since its length is twice the triangle's area and so provides the
        // weighting in the sum.
        const Vec3 normal =
            glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            normals[indices[i + corner]] += normal;
        }
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal); // tiny for a finely divided mesh
        // Zero, subnormal, infinite and NaN lengths all fall back to up, which covers vertices
        // that no triangle uses.
        normal = std::isnormal(length) ? normal / length : Axis::Up;
    }
}

} // namespace Engine
