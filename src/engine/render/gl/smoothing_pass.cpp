/*
 * Catches the world in an offscreen target between Begin and End, then filters it into the window.
 * The target is reallocated only when the size changes.
 */
#include "engine/render/gl/smoothing_pass.h"

#include "engine/render/embedded.h"

namespace Engine {

SmoothingPass::SmoothingPass()
    : filter(Embedded::ScreenVertexShader, Embedded::SmoothingFragmentShader) {}

void SmoothingPass::Begin(glm::ivec2 size) {
    // Binding comes first because Resize attaches its storage to the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    if (size != targetSize) {
        Resize(size);
    }
}

void SmoothingPass::End() const {
    const GLenum depthAttachment = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depthAttachment); // spares a phone writing it out
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    filter.Use();
    picture.Bind();
    glBindVertexArray(noVertices.Name());
    // Three vertices without attributes cover the window. The depth test must be off, as
    // WorldPass::Draw leaves it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SmoothingPass::Resize(glm::ivec2 size) {
    targetSize = size;
    picture.AttachAsTarget(size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

} // namespace Engine
