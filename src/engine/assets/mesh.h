#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// A list of triangles. Each vertex list is as long as `positions`; the optional ones may be empty.
struct Mesh {
    static constexpr int JointsPerVertex = 4;
    using Joints = std::array<std::uint16_t, JointsPerVertex>;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;      // from the image's top left
    std::vector<Color> colors;  // optional
    std::vector<Joints> joints; // optional; places in a Skin
    std::vector<Vec4> weights;  // with `joints`; each sums to 1

    /// Three to a triangle, clockwise seen from the front: cross(b - a, c - a) points outwards.
    std::vector<std::uint32_t> indices;

    Bounds bounds;

    /// How many bones a skin needs to pose this mesh; 0 without joints.
    int CountJoints() const;

    /// Adds another mesh's triangles, and leaves the bounds as they are. Where only one of the two
    /// has colours or joints, the other's vertices are white and follow the first joint.
    void Append(const Mesh& other);

    /// Fits `bounds` to the positions.
    void RecalculateBounds();
    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void RecalculateNormals();
};

} // namespace Engine
