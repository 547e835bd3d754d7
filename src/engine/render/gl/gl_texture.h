#pragma once

#include "engine/assets/picture.h"
#include "engine/render/gl/gl_object.h"

#include <span>

namespace Engine {

/// A picture on the graphics card.
class GlTexture {
public:
    GlTexture();
    /// Premultiplied and with mipmaps, so that edges stay clean at any size. The top row is v = 0.
    explicit GlTexture(const Picture& picture);

    /// A square picture with one byte a pixel.
    void UploadField(std::span<const std::uint8_t> pixels, int size) const;

    /// Becomes a blank picture that the bound framebuffer draws into.
    void AttachAsTarget(int width, int height) const;

    /// `wrap` is GL_REPEAT or GL_CLAMP_TO_EDGE.
    void Bind(GLint wrap = GL_CLAMP_TO_EDGE) const;

private:
    GlTextureName texture;
};

} // namespace Engine
