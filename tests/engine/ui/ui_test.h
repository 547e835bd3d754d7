/*
 * Base fixture for UI tests: it starts the engine with temporary assets, creates a canvas and
 * offers helpers that add rectangles and components under a given parent.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace Engine {

/// One unscaled canvas on the 540 x 960 screen.
class UiTest : public Testing::EngineTest {
protected:
    // Half of 540 x 960, which is also where a rectangle with no offset is centered on the canvas.
    static constexpr Vec2 Middle{270.0f, 480.0f};

    UiTest() : EngineTest(Assets::Temporary) {}

    Ref<Canvas> AddCanvas() { return scene.CreateObject("Canvas")->AddComponent<Canvas>(); }

    /// `offset` is from the middle of the parent.
    Ref<RectTransform> AddRect(Ref<Component> parent, Vec2 size, Vec2 offset = {}) {
        const Ref<RectTransform> rect =
            scene.CreateObject("Rect", parent->GetTransform())->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return rect;
    }

    template <class T>
    Ref<T> Add(Ref<Component> parent, Vec2 size, Vec2 offset = {}) {
        return AddRect(parent, size, offset)->Owner().template AddComponent<T>();
    }

    // Created after the base fixture, whose scene it needs, and before the members of derived
    // fixtures.
    Ref<Canvas> canvas = AddCanvas();
};

} // namespace Engine
