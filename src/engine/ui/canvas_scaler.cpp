/*
 * Turns the screen's size into pixels per canvas unit, by the ratio of the screen to the reference
 * resolution on each axis.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/scene/fields.h"

namespace Engine {

static std::span<const EnumName<CanvasScaler::Mode>> NamesOf(CanvasScaler::Mode) {
    using enum CanvasScaler::Mode;
    static constexpr EnumName<CanvasScaler::Mode> Names[] = {
        {"expand", Expand}, {"matchWidthOrHeight", MatchWidthOrHeight}};
    return Names;
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    if (mode == Mode::Expand) {
        // On 1080 by 2400 pixels the ratios to 1080 by 1920 are 1 and 1.25; the smaller, 1, keeps
        // the full width in view.
        return std::fmin(ratio.x, ratio.y);
    }
    // A geometric blend, in which twice the width makes up for half the height.
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("mode", mode);
    fields("referenceResolution", referenceResolution);
    fields("match", match);
}

void CanvasScaler::OnValidate() {
    // ScaleFor divides by both, so neither may be zero.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        throw ArgumentError("referenceResolution must be above zero each way");
    }
}

} // namespace Engine
