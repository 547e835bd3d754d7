#pragma once

#include "easing/easing.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "lib/names.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace VemorLib::UI {

/// A popup that slides or grows into view when it starts, and leaves the same way. It needs a
/// Canvas on its object.
class AnimatedCanvas final : public Behaviour {
public:
    enum class AnimationType {
        SlideFromLeft,
        SlideFromRight,
        SlideFromBottom,
        SlideFromTop,
        Scale
    };

    Ref<Image> backgroundImageForFading; // optional
    Color backgroundImageColor;          // when hidden
    Color backgroundImageFadeColor;      // when shown

    /// How many of these are enabled.
    static int ActivePopupNumber() { return activePopupNumber; }

    /// Hides the popup, has its object destroyed, and then calls `onComplete`. Only the first call
    /// does anything.
    void Remove(std::function<void()> onComplete = {});

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { ++activePopupNumber; }
    void OnDisable() override { --activePopupNumber; }
    void OnStart() override;

private:
    void OnCloseButtonClicked() { Remove(); }

    Routine CRemove(std::function<void()> onComplete);
    Routine PlayAnimation(AnimationType type, float duration, bool reverse = false);
    Routine Slide(AnimationType type, float duration, bool reverse);
    Routine Scale(float duration, bool reverse);
    Routine FadeBackground(float duration, bool reverse);

    static inline int activePopupNumber = 0;

    bool removed = false;
    std::vector<Ref<Button>> closeButtons;
    Ref<RectTransform> container; // the panel that moves or grows
    int sortingOrder = 1;
    float animationInDuration = 0.2f;  // seconds
    float animationOutDuration = 0.2f; // seconds
    AnimationType animationType = AnimationType::Scale;
    Vemor::Tween::Easing::EaseEnum animationEaseEnum = Vemor::Tween::Easing::EaseEnum::SmoothStart2;
    Ref<Canvas> canvas;
};

std::span<const EnumName<AnimatedCanvas::AnimationType>> NamesOf(AnimatedCanvas::AnimationType);

} // namespace VemorLib::UI
