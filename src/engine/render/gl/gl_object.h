/*
 * Ties the lifetime of OpenGL names to C++ objects, with the generating and deleting functions as
 * template arguments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Owns the name of one OpenGL object.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    // An OpenGL context must be current both here and in the destructor.
    GlObject() { generate(1, &name); }
    ~GlObject() { release(1, &name); }
    // A copy would delete the same name a second time.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;

inline void SetCapability(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace Engine
