#pragma once

#include "engine/assets/mesh.h"
#include "engine/math/matrix.h"
#include "engine/render/gl/gl_object.h"

#include <span>

namespace Engine {

/// A mesh on the graphics card, laid out as surface.vert reads it.
class GlMesh {
public:
    GlMesh();
    explicit GlMesh(const Mesh& mesh) : GlMesh() { Upload(mesh, GL_STATIC_DRAW); }

    void Upload(const Mesh& mesh, GLenum usage = GL_STREAM_DRAW);

    /// One call for all the placements.
    void Draw(std::span<const Mat4> matrices, GLenum primitive = GL_TRIANGLES) const;

    int TriangleCount() const { return indexCount / 3; }

private:
    GlVertexArray layout;
    GlBuffer positions;
    GlBuffer normals;
    GlBuffer uvs;
    GlBuffer colors;
    GlBuffer indices;
    GlBuffer instances;
    GLsizei indexCount = 0;
};

} // namespace Engine
