/*
 * Turns the Overlay's items into draws in a view of one unit per pixel, with the origin at the
 * bottom left. A picture is built as quads in the shared mesh and streamed straight away, which
 * lets the next picture reuse that mesh. Text goes to the Painter with its rectangle. Blending is
 * switched on here because SmoothingPass::End leaves it off.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/device/screen.h"
#include "engine/render/gl/painter.h"
#include "engine/render/quad.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr std::size_t Slices = 3; // each way

Mat4 ToScreen(const Overlay::Area& area) {
    Mat4 matrix(area.axes);
    // The fourth column is the translation, so a local point p lands at axes * p + origin.
    matrix[3] = Vec4(area.origin, 0.0f, 1.0f);
    return matrix;
}

/// At most `wanted`, and little enough for opposite borders not to overlap.
float FitBorderScale(float wanted, Vec2 borders, Vec2 size) {
    for (glm::length_t axis = 0; axis < Vec2::length(); ++axis) {
        if (borders[axis] > 0.0f) {
            // With 2 wanted, borders that sum to 30 and a size of 45, the scale drops to 1.5. One
            // scale serves both axes, so corners keep their proportions; an axis without borders
            // is skipped, which avoids dividing by zero.
            wanted = std::min(wanted, size[axis] / borders[axis]);
        }
    }
    return wanted;
}

} // namespace

void OverlayPass::Draw(Painter& painter) {
    const Vec2 screen = Screen::Current().Size();
    painter.SetView(glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    glEnable(GL_BLEND);

    const Overlay& overlay = Overlay::Current();
    for (const Overlay::Item& item : overlay.Items()) {
        if (const auto* picture = std::get_if<Overlay::Picture>(&item)) {
            BuildSlices(*picture);
            painter.DrawPicture(mesh, picture->sprite, picture->color, ToScreen(picture->area));
        } else {
            const auto& label = std::get<Overlay::Label>(item);
            painter.DrawText(overlay.TextOf(label), label.style, label.area.min,
                             label.area.min + label.area.size, ToScreen(label.area));
        }
    }
}

void OverlayPass::BuildSlices(const Overlay::Picture& picture) {
    const Vec2 min = picture.area.min;
    const Vec2 max = min + picture.area.size;
    ClearGeometry(mesh);
    if (!picture.sprite || !picture.sprite->IsSliced()) {
        // The lower corner gets v = 1 because v = 0 is the picture's top row.
        AddQuad(mesh, min, max, {0.0f, 1.0f}, {1.0f, 0.0f});
        return;
    }

    const Sprite& sprite = *picture.sprite;
    const Vec2 pixels(sprite.picture->width, sprite.picture->height);
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    const float scale = FitBorderScale(picture.borderScale, low + high, picture.area.size);
    // For an area from 0 to 100 with borders of 10 and 20 at scale 1, the cuts along x are 0, 10,
    // 80 and 100. In a sprite 40 pixels wide they match 0, 0.25, 0.5 and 1, so the middle
    // stretches while the borders keep their scale.
    const Vec2 cuts[]{min, min + low * scale, max - high * scale, max};
    const Vec2 spriteCuts[]{{}, low / pixels, 1.0f - high / pixels, {1.0f, 1.0f}};

    for (std::size_t y = 0; y < Slices; ++y) {
        for (std::size_t x = 0; x < Slices; ++x) {
            // The sprite's cuts are measured from the bottom, hence the subtraction from 1 for v.
            AddQuad(mesh, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y},
                    {spriteCuts[x].x, 1.0f - spriteCuts[y].y},
                    {spriteCuts[x + 1].x, 1.0f - spriteCuts[y + 1].y});
        }
    }
}

} // namespace Engine
