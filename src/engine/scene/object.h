#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

#include <list>
#include <string>

namespace Engine {

/// A named node of the scene: a transform and the components on it. The Scene makes and owns it.
class Object final : public Tracked {
public:
    /// Only the Scene can make one of these.
    class Key {
        friend class Scene;
        Key() = default;
    };

    Object(Key, std::string name) : transform(*this), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    int Layer() const { return layer; }
    /// Throws IndexError outside [0, LayerCount).
    void SetLayer(int value);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// In the scene, switched on, and so are all its ancestors.
    bool IsActive() const { return active; }
    /// Switched on, and so are all its ancestors, also before it is in the scene.
    bool IsActiveWithAllAbove() const;
    /// The create, enable and disable callbacks that this causes run before it returns.
    void SetActive(bool value);

    /// On an active object the component is created and enabled before this returns.
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }

    /// In the order they were added. Good until one is added or removed.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a T, or null.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = Cast<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// This object's, then its descendants' depth first. Switched-off branches are skipped.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        CollectTree(found);
        return found;
    }

    /// The first of GetComponentsInChildren, or null.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// On this object or else on its nearest ancestor that has one; or null.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !transform.parent ? own : transform.parent->owner.GetComponentInParent<T>();
    }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    static T* Cast(Component& component) {
        if constexpr (std::is_final_v<T>) { // one comparison instead of a walk over the bases
            return &component.Type() == &ComponentTypeOf<T>() ? static_cast<T*>(&component)
                                                              : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = Cast<T>(*component)) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void CollectTree(std::vector<Ref<T>>& found) const {
        CollectOwn(found);
        for (const Transform* child : transform.children) {
            if (child->owner.activeSelf) {
                child->owner.CollectTree(found);
            }
        }
    }

    /// Brings the tree's `active` flags up to date, then sends the callbacks that are due.
    void ApplyActivity();
    void UpdateActiveFlags();
    void RefreshComponents(bool behaviours);
    bool ShutDownComponents();

    template <class Action>
    bool Settle(const Action& action);
    template <class Action>
    bool ApplyToTree(const Action& action);

    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool inScene = false; // false for a draft
    bool keptAcrossLoads = false;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::list<Object>::iterator place; // in the scene's list
};

/// An object to make copies of with Scene::Instantiate: usually one that was loaded from a file
/// and never enters the scene itself.
using Template = Ref<const Object>;

} // namespace Engine
