#pragma once

#include "engine/core/ref.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

class Component;
class Fields;
class Object;
class SceneBudget;
class Transform;

/// What the engine knows of one concrete component class; see ComponentTypeOf.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool isBehaviour;

    // Which frame callbacks the class overrides. The others cost nothing per frame.
    bool hasStart;
    bool hasFixedStep;
    bool hasFrame;
    bool hasLateFrame;

    /// Whether it converts or loads the whole scene, as a level's controller does: a class says so
    /// with `static constexpr bool RemakesTheScene = true`. No template that play places may hold
    /// one, however seldom it is placed: each remake would place it once more.
    bool remakesScene;
    /// Whether it goes on to another scene as it starts, as the boot scene's one behaviour does: a
    /// class says so with `static constexpr bool LoadsAnotherScene = true`. Only a scene's own file
    /// may give one, in a scene that nothing else remakes, and never a template or a resource.
    bool loadsAnotherScene;
    /// Whether play destroys the component's object, with all below it, as one that lives for a
    /// while does: a class says so with `static constexpr bool DestroysItsObject = true`. Nothing
    /// that play follows may lie there.
    bool destroysItsObject;
};

/// A part of an Object, which owns it. The engine's own parts (renderers, colliders) derive from
/// this directly, game code from Behaviour. The owner is not set yet in the constructor.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner; }
    Transform& GetTransform() const { return *transform; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// The authored field by which play passes over this component although it is enabled, as a
    /// conversion passes over an authoring component that is not to be added; empty while it does
    /// not.
    virtual std::string_view LeftOutBy() const { return {}; }

    /// True from OnEnable to OnDisable: enabled, on an active object, and not destroyed.
    bool IsLive() const { return live; }

    /// Lists the authored fields. A clone gets these and nothing else.
    virtual void Describe(Fields&) {}

    /// On loading from a file, before the fields are read.
    virtual void OnReset() {}
    /// On loading from a file, after all fields of the file are read. May throw to reject them.
    virtual void OnValidate() {}
    /// On loading a scene, after OnValidate: spends what this component will make in proportion
    /// to its fields. Never for the objects of a template, which cost where they are placed.
    virtual void Spend(SceneBudget&) const {}
    /// How many copies of `placed`, one of the templates that its fields give, this component
    /// keeps in its scene at once: as often as it places it in the life of the scene, or fewer
    /// where it places no copy until the one before is destroyed; nullopt, the default, if play
    /// places it again and again. The scene's budget pays for what the template makes that many
    /// times, and one placed again and again may make nothing that the budget counts.
    virtual std::optional<std::size_t> TimesPlaced(Ref<const Object> placed) const;

    /// Once, as soon as the object is active in the scene, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, and only if OnCreate ran. Whatever is destroyed with it is still readable.
    virtual void OnDestroy() {}

    /// While live, when the object has moved to another layer. Must not add or remove components.
    virtual void OnLayerChanged() {}

    /// Each frame while live, when gizmos are shown.
    virtual void OnDrawGizmos() {}

    /// Runs a callback into this component; a failure is logged with its origin and goes no
    /// further.
    template <class Callback>
    void Guard(Callback&& callback) const {
        try {
            callback();
        } catch (const std::exception& failure) {
            LogFailure(failure);
        }
    }

private:
    friend class Object;
    friend class Scene;

    // These two send whichever callbacks are due, and say whether they did anything.
    bool Refresh();
    bool ShutDown();

    void LogFailure(const std::exception& failure) const;

    Object* owner = nullptr;
    Transform* transform = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool shutDown = false;
};

} // namespace Engine
