/*
 * Runs a popup's entrance and exit as routines. OnStart plays the chosen movement forward; Remove
 * plays it in reverse through CRemove, which then destroys the object. PlayAnimation starts the
 * background fade as a routine beside the movement, and both end in Animate, which feeds a
 * normalized time to a lambda that writes the new position, scale or colour. OnCreate has to come
 * first, since Slide measures the canvas that it stores.
 */
#include "lib/ui/animated_canvas.h"

#include "easing/interpolations.h"
#include "engine/core/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "lib/core/timer.h"
#include "lib/extensions/canvas_extensions.h"

#include <utility>

namespace VemorLib::UI {
namespace {

using AnimationType = AnimatedCanvas::AnimationType;
using Vemor::Tween::Easing::GetEasingFunction;
using Vemor::Tween::Interpolations::Interpolate;

/// Calls `apply` with the normalized time once a frame, from this frame on and last with 1.
Routine Animate(float duration, std::function<void(float)> apply) {
    // `apply` is held by value in the coroutine's frame, so it outlives the plain functions that
    // build the lambda and return this routine.
    Utils::Timer timer(duration);
    while (!timer.Update(Time::Delta())) {
        apply(timer.NormalizedTime());
        co_await NextFrame{};
    }
}

/// The start and the end of an animation.
template <class T>
std::pair<T, T> Ends(const T& hidden, const T& shown, bool reverse) {
    return reverse ? std::pair(shown, hidden) : std::pair(hidden, shown);
}

// The coordinate along the slide is replaced, not shifted: on a canvas 800 wide, a panel resting
// at (30, 50) starts from (-800, 50) when it comes from the left.
Vec2 OffScreen(AnimationType slide, const Vec2& place, const Vec2& canvasSize) {
    switch (slide) {
    case AnimationType::SlideFromLeft:
        return {-canvasSize.x, place.y};
    case AnimationType::SlideFromRight:
        return {canvasSize.x, place.y};
    case AnimationType::SlideFromBottom:
        return {place.x, -canvasSize.y};
    // SlideFromTop lands here. Scale does not, as PlayAnimation sends it elsewhere.
    default:
        return {place.x, canvasSize.y};
    }
}

} // namespace

std::span<const EnumName<AnimationType>> NamesOf(AnimationType) {
    // Static, because the returned span only points at the array.
    static constexpr EnumName<AnimationType> Names[] = {
        {"SlideFromLeft", AnimationType::SlideFromLeft},
        {"SlideFromRight", AnimationType::SlideFromRight},
        {"SlideFromBottom", AnimationType::SlideFromBottom},
        {"SlideFromTop", AnimationType::SlideFromTop},
        {"Scale", AnimationType::Scale},
    };
    return Names;
}

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
    // Sets the flag and tests its old value in one step. A later call returns here, and its
    // `onComplete` is dropped without being called.
    if (std::exchange(removed, true)) {
        return;
    }
    for (const Ref<Button> button : closeButtons) {
        button->SetEnabled(false);
    }
    StartRoutine(CRemove(std::move(onComplete)));
}

void AnimatedCanvas::Describe(Fields& fields) {
    fields("closeButtons", closeButtons).NotNull(); // switched off as the canvas goes
    fields("container", container); // moved or grown; a canvas without one logs it once
    fields("sortingOrder", sortingOrder);
    fields("animationInDuration", animationInDuration);
    fields("animationOutDuration", animationOutDuration);
    fields("animationType", animationType);
    fields.Beside<Canvas>(); // sorted as it opens
    fields("animationEaseEnum", animationEaseEnum);
    fields("backgroundImageForFading", backgroundImageForFading);
    fields("backgroundImageColor", backgroundImageColor);
    fields("backgroundImageFadeColor", backgroundImageFadeColor);
}

void AnimatedCanvas::OnCreate() {
    for (const Ref<Button> button : closeButtons) {
        button->clicked.Add([self = Ref<AnimatedCanvas>(this)] {
            if (self) { // a button may outlive the popup
                self->OnCloseButtonClicked();
            }
        });
    }
    // Kept for Slide, which needs the canvas size.
    canvas = Owner().GetComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
}

void AnimatedCanvas::OnStart() {
    StartRoutine(PlayAnimation(animationType, animationInDuration));
}

// `onComplete` is a parameter by value, so it lives in the coroutine's frame and can still be
// called once the object has been given up. An empty one is skipped, since calling an empty
// std::function throws.
Routine AnimatedCanvas::CRemove(std::function<void()> onComplete) {
    co_await PlayAnimation(animationType, animationOutDuration, /*reverse=*/true);
    Scene::Current().Destroy(Owner());
    if (onComplete) {
        onComplete();
    }
}

Routine AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
    // Started but not awaited, so the fade runs alongside the movement for the same duration.
    // Callers wait for the movement alone.
    if (backgroundImageForFading) {
        StartRoutine(FadeBackground(duration, reverse));
    }
    if (type == AnimationType::Scale) {
        co_await Scale(duration, reverse);
    } else {
        co_await Slide(type, duration, reverse);
    }
}

// Not a coroutine itself: it reads the resting place and moves the panel to its start, then hands
// back the routine that does the rest. The lambda copies both ends and the easing function, so
// later changes to those fields do not affect a running slide.
Routine AnimatedCanvas::Slide(AnimationType type, float duration, bool reverse) {
    const Vec2 place = container->AnchoredPosition();
    const auto [start, end] = Ends(OffScreen(type, place, VemSizeDelta(*canvas)), place, reverse);
    container->SetAnchoredPosition(start);
    return Animate(duration, [=, this, ease = GetEasingFunction(animationEaseEnum)](float t) {
        container->SetAnchoredPosition(Interpolate(start, end, t, ease));
    });
}

// The scale runs from 0 to 1, or from 1 to 0 in reverse, whatever scale the container had before.
Routine AnimatedCanvas::Scale(float duration, bool reverse) {
    const auto [start, end] = Ends(Vec3(0.0f), Vec3(1.0f), reverse);
    return Animate(duration, [=, this, ease = GetEasingFunction(animationEaseEnum)](float t) {
        container->GetTransform().SetLocalScale(Interpolate(start, end, t, ease));
    });
}

// Needs a background image, which PlayAnimation checks. The colour changes linearly, without the
// easing that the movement uses.
Routine AnimatedCanvas::FadeBackground(float duration, bool reverse) {
    const auto [start, end] = Ends(backgroundImageColor, backgroundImageFadeColor, reverse);
    return Animate(duration,
                   [=, this](float t) { backgroundImageForFading->color = Lerp(start, end, t); });
}

} // namespace VemorLib::UI
