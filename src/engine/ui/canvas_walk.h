#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/placement.h"

namespace Engine {

/// The object's T while that is live, or null.
template <class T>
T* FindLive(const Object& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->IsLive() ? component : nullptr;
}

template <class Inherited, class Visitor>
void WalkBranch(const Object& object, Placement placement, Inherited inherited,
                const Visitor& visit) {
    visit(object, placement, inherited);
    for (const Transform* transform : object.GetTransform().Children()) {
        const Object& child = transform->Owner();
        if (child.IsActive() && !child.GetComponent<Canvas>()) { // a canvas has its own turn
            WalkBranch(child, placement.OfChild(child), inherited, visit);
        }
    }
}

/// Calls `visit(object, placement, inherited)` for every active UI object, from the bottom of the
/// picture to the top. What it changes in its last two arguments is handed down to the children.
template <class Inherited, class Visitor>
void WalkCanvases(const Inherited& initial, const Visitor& visit) {
    for (const Canvas* canvas : CanvasStack::Current().BottomToTop()) {
        WalkBranch(canvas->Owner(), Placement::Of(canvas->Owner()), initial, visit);
    }
}

} // namespace Engine
