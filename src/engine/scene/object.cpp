/*
 * Keeps the activity of a tree of objects and the callbacks of their components in step. A change
 * first rewrites the `active` flags of the whole tree, then Settle walks it, refreshing components
 * until a full pass changes nothing. Layer changes and new components are passed on directly,
 * without such a walk.
 */
#include "engine/scene/object.h"

#include "engine/core/checked_index.h"
#include "engine/scene/layers.h"

#include <utility>

namespace Engine {

// Callbacks may add and remove components and children under the walk, which can make it skip
// some. So it goes by index, and repeats until `action` finds nothing left to do.
template <class Action>
bool Object::Settle(const Action& action) {
    bool didAnything = false;
    // `action` must come to return false for every component, or this never ends.
    while (ApplyToTree(action)) {
        didAnything = true;
    }
    return didAnything;
}

template <class Action>
bool Object::ApplyToTree(const Action& action) {
    bool didAnything = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        didAnything |= action(*components[i]);
    }
    for (std::size_t i = 0; i < transform.children.size(); ++i) {
        didAnything |= transform.children[i]->owner.ApplyToTree(action);
    }
    return didAnything;
}

void Object::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) {
        ThrowIndexError(value, LayerCount);
    }
    // The new value is stored before the callbacks run, so they read it from Layer(); setting the
    // same value sends none.
    if (std::exchange(layer, value) == value) {
        return;
    }
    for (const auto& component : components) {
        if (component->IsLive()) {
            component->OnLayerChanged();
        }
    }
}

bool Object::IsActiveWithAllAbove() const {
    for (const Transform* each = &transform; each; each = each->Parent().Get()) {
        if (!each->Owner().IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    ApplyActivity();
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.transform = &transform;
    component.type = &type;
    // Comes last, since callbacks may use the owner, transform and type set above.
    component.Refresh();
    return component;
}

void Object::ApplyActivity() {
    const bool wasActive = active;
    UpdateActiveFlags();
    if (active != wasActive) {
        // Behaviours go second, once the other components throughout the tree have settled.
        RefreshComponents(false);
        RefreshComponents(true);
    }
}

void Object::UpdateActiveFlags() {
    // Reads the parent's flag, so parents must be updated before their children, as this recursion
    // does.
    active = inScene && activeSelf && (!transform.parent || transform.parent->owner.active);
    for (Transform* child : transform.children) {
        child->owner.UpdateActiveFlags();
    }
}

void Object::RefreshComponents(bool behaviours) {
    Settle([behaviours](Component& component) {
        return component.Type().isBehaviour == behaviours && component.Refresh();
    });
}

bool Object::ShutDownComponents() {
    return Settle([](Component& component) { return component.ShutDown(); });
}

} // namespace Engine
