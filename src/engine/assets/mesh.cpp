#include "engine/assets/mesh.h"

#include <algorithm>

namespace Engine {

int Mesh::CountJoints() const {
    int count = 0;
    for (const Joints& ofVertex : joints) {
        count = std::max(count, std::ranges::max(ofVertex) + 1);
    }
    return count;
}

void Mesh::RecalculateBounds() {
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
        const Vec3 normal =
            glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            normals[indices[i + corner]] += normal;
        }
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal); // tiny for a finely divided mesh
        normal = std::isnormal(length) ? normal / length : Axis::Up;
    }
}

} // namespace Engine
