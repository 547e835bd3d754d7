/*
 * Runs the passes of a frame in a fixed order and reads the result back. With a main camera, the
 * world is drawn into the smoothing target and filtered into the window; debug shapes and the
 * overlay follow, so the filter does not touch them. Without one, the window is just cleared
 * before the overlay. The passes share one Painter, whose statistics cover the whole frame.
 */
#include "engine/render/gl_renderer.h"

#include "engine/device/device_error.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/debug_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/smoothing_pass.h"
#include "engine/render/gl/world_pass.h"

#include <stb_image_write.h>

#include <algorithm>

namespace Engine {
namespace {

void Clear(Color background) {
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FlipRows(Picture& picture) {
    const int rowBytes = picture.width * Picture::BytesPerPixel;
    const auto row = [&](int index) { return picture.pixels.begin() + index * rowBytes; };
    for (int y = 0; y < picture.height / 2; ++y) {
        // Swapping stops at half the height, so an odd middle row stays: of 5 rows, 0 swaps with 4
        // and 1 with 3.
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    }
}

} // namespace

struct GlRenderer::Passes {
    Painter painter;
    WorldPass world;
    SmoothingPass smoothing;
    DebugPass debug;
    OverlayPass overlay;
};

GlRenderer::GlRenderer() : passes(std::make_unique<Passes>()) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // The source factor is one because GlTexture has already multiplied pictures by their alpha.
    // Multiplying again would darken their soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Defined here because unique_ptr needs the complete Passes to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw() {
    const glm::ivec2 size = Screen::Current().Size();
    glViewport(0, 0, size.x, size.y);
    Painter& painter = passes->painter;
    painter.BeginPicture();

    if (const Camera* camera = Camera::Main().Get()) {
        passes->smoothing.Begin(size);
        // Clearing affects the bound framebuffer, so it must follow Begin.
        Clear(camera->background);
        passes->world.Draw(*camera, painter);
        passes->smoothing.End();
        passes->debug.Draw(*camera, painter);
    } else {
        Clear(Camera::DefaultBackground);
    }
    passes->overlay.Draw(painter);
}

GlRenderer::Statistics GlRenderer::GetStatistics() const {
    return passes->painter.GetStatistics();
}

Picture GlRenderer::ReadPixels() const {
    const glm::ivec2 size = Screen::Current().Size();
    Picture picture{size.x, size.y};
    picture.pixels.resize(static_cast<std::size_t>(size.x * size.y) * Picture::BytesPerPixel);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, while a Picture starts at the top.
    FlipRows(picture);
    return picture;
}

std::string GlRenderer::EncodePng() const {
    const Picture picture = ReadPixels();
    std::string png;
    // The lambda captures nothing so that it converts to a C callback; the string travels through
    // `out`. It may be called more than once, so it appends.
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    // The last argument, a stride of 0, means rows without padding.
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, Picture::BytesPerPixel,
                                picture.pixels.data(), 0)) {
        throw DeviceError("cannot encode the picture as PNG");
    }
    return png;
}

} // namespace Engine
