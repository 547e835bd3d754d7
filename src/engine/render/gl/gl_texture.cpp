/*
 * Owns the ways in which a texture gets its storage: from a picture, from a one-byte field, or as
 * an empty drawing target. Each way binds the texture first, because the GL calls act on whatever
 * is bound. A default-constructed texture has no storage until UploadField or AttachAsTarget gives
 * it some.
 */
#include "engine/render/gl/gl_texture.h"

namespace Engine {
namespace {

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    constexpr std::size_t Alpha = Picture::BytesPerPixel - 1;
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += Picture::BytesPerPixel) {
        for (std::size_t channel = pixel; channel < pixel + Alpha; ++channel) {
            // The product is computed as int, so it cannot overflow a byte. A channel of 200 with
            // alpha 128 gives 25600 / 255, cut to 100.
            pixels[channel] =
                static_cast<std::uint8_t>(pixels[channel] * pixels[pixel + Alpha] / 255);
        }
    }
    return pixels;
}

} // namespace

GlTexture::GlTexture() {
    Bind();
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GlTexture::GlTexture(const Picture& picture) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, Premultiplied(picture.pixels).data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GlTexture::UploadField(std::span<const std::uint8_t> pixels, int size) const {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
}

void GlTexture::AttachAsTarget(int width, int height) const {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // This attaches to the framebuffer bound at the moment, so the caller binds its own
    // beforehand.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

void GlTexture::Bind(GLint wrap) const {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine
