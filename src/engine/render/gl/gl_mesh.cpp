/*
 * Keeps a mesh in OpenGL buffers and draws it instanced. The constructor records the layout of the
 * per-instance matrices once, Upload replaces the vertices and indices, and Draw refills the
 * matrices and issues a single call.
 */
#include "engine/render/gl/gl_mesh.h"

namespace Engine {
namespace {

// The values are attribute locations. ModelColumns comes last because a matrix takes four of them,
// 4 to 7.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor, ModelColumns };

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

template <class T>
void FillAttribute(Attribute attribute, const GlBuffer& buffer, const std::vector<T>& values,
                   GLenum usage) {
    if (values.empty()) {
        // An earlier Upload may have enabled the array; left on, it would go on reading the old
        // mesh's values.
        glDisableVertexAttribArray(attribute);
        return;
    }
    Fill<T>(GL_ARRAY_BUFFER, buffer, values, usage);
    // The component count comes from the type: a Vec3 is 12 bytes, so 3 floats.
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

} // namespace

GlMesh::GlMesh() {
    glBindVertexArray(layout.Name());
    // glVertexAttribPointer ties each column to the buffer bound here, so Draw can refill that
    // buffer without describing it again.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    for (GLuint column = 0; column < GLuint{Mat4::length()}; ++column) {
        glVertexAttribPointer(ModelColumns + column, Vec4::length(), GL_FLOAT, GL_FALSE,
                              sizeof(Mat4), reinterpret_cast<const void*>(column * sizeof(Vec4)));
        // Moves on once per instance, not per vertex.
        glVertexAttribDivisor(ModelColumns + column, 1);
        glEnableVertexAttribArray(ModelColumns + column);
    }
}

void GlMesh::Upload(const Mesh& mesh, GLenum usage) {
    glBindVertexArray(layout.Name());
    FillAttribute(Position, positions, mesh.positions, usage);
    FillAttribute(Normal, normals, mesh.normals, usage);
    FillAttribute(Uv, uvs, mesh.uvs, usage);
    FillAttribute(VertexColor, colors, mesh.colors, usage);
    // The index buffer's binding is part of the vertex array, so `layout` has to be bound by now.
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    indexCount = static_cast<GLsizei>(mesh.indices.size());
}

void GlMesh::Draw(std::span<const Mat4> matrices, GLenum primitive) const {
    glBindVertexArray(layout.Name());
    // This value belongs to the context and not to the vertex array, so it is set before each
    // draw.
    glVertexAttrib4f(VertexColor, 1.0f, 1.0f, 1.0f, 1.0f); // for a mesh without colours
    Fill(GL_ARRAY_BUFFER, instances, matrices, GL_STREAM_DRAW);
    glDrawElementsInstanced(primitive, indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(matrices.size()));
}

} // namespace Engine
