#pragma once

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"

namespace Engine {

/// Antialiases the world, by catching its picture in a texture and filtering that into the window.
/// On a software rasteriser this adds a third to a frame, where multisampling would double it.
class SmoothingPass {
public:
    SmoothingPass();

    /// Redirects drawing into a picture of `size` pixels that has a depth buffer.
    void Begin(glm::ivec2 size);
    /// Covers the window with that picture, and directs drawing there again.
    void End() const;

private:
    void Resize(glm::ivec2 size);

    GlProgram filter;
    GlVertexArray noVertices;
    GlTexture picture;
    GlRenderbuffer depth;
    GlFramebuffer target;
    glm::ivec2 targetSize{};
};

} // namespace Engine
