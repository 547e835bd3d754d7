#pragma once

#include "engine/core/service.h"
#include "engine/math/vector.h"

namespace Engine {

/// The surface that the game is drawn on. A Window keeps it current; without one it is whatever
/// it was last told.
class Screen : public Service<Screen> {
public:
    static constexpr Vec2 DefaultSize{540.0f, 960.0f};

    /// Drawable pixels, at least one each way.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 pixels) { size = {std::fmax(pixels.x, 1.0f), std::fmax(pixels.y, 1.0f)}; }

    /// Drawable pixels per inch; 0 when unknown.
    float Dpi() const { return dpi; }
    void SetDpi(float value) { dpi = value; }

    /// A phone or a tablet.
    bool IsMobile() const { return mobile; }
    void SetMobile(bool value) { mobile = value; }

private:
    Vec2 size = DefaultSize;
    float dpi = 0.0f;
    bool mobile = false;
};

} // namespace Engine
