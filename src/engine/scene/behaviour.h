#pragma once

#include "engine/scene/component.h"

#include <type_traits>

namespace Engine {

class Routine;

/// A component that takes part in the frame loop. Of the things that become active together, the
/// engine's own components are created first, so a behaviour finds cameras and colliders ready.
class Behaviour : public Component {
public:
    /// Once, ahead of this behaviour's first frame callbacks.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, the routines and the animators.
    virtual void OnLateFrame() {}

    /// Runs `routine` up to its first wait now, and one step further in each later frame. It is
    /// dropped when this behaviour is destroyed or its object deactivated.
    void StartRoutine(Routine routine);

private:
    friend class Scheduler;

    enum class Stage : unsigned char { New, AwaitingStart, Started };
    Stage stage = Stage::New;
};

/// Whether component class T converts or loads the whole scene, as it says with
/// `static constexpr bool RemakesTheScene = true`.
template <class T>
concept RemakesTheScene = requires {
    requires T::RemakesTheScene;
};

/// Whether component class T goes on to another scene as it starts, as it says with
/// `static constexpr bool LoadsAnotherScene = true`.
template <class T>
concept LoadsAnotherScene = requires {
    requires T::LoadsAnotherScene;
};

/// Whether play destroys the object of component class T, with all below it, as T says with
/// `static constexpr bool DestroysItsObject = true`.
template <class T>
concept DestroysItsObject = requires {
    requires T::DestroysItsObject;
};

/// The one description of component class T.
template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>);
    constexpr bool isBehaviour = std::is_base_of_v<Behaviour, T>;
    // A callback that T merely inherits is a member of Behaviour; an override is not.
    constexpr auto inherited = [](std::same_as<void (Behaviour::*)()> auto) {};
    constexpr bool hasStart = !requires {
        inherited(&T::OnStart);
    };
    constexpr bool hasFixedStep = !requires {
        inherited(&T::OnFixedStep);
    };
    constexpr bool hasFrame = !requires {
        inherited(&T::OnFrame);
    };
    constexpr bool hasLateFrame = !requires {
        inherited(&T::OnLateFrame);
    };
    static const ComponentType type{
        .info = typeid(T),
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .isBehaviour = isBehaviour,
        .hasStart = isBehaviour && hasStart,
        .hasFixedStep = isBehaviour && hasFixedStep,
        .hasFrame = isBehaviour && hasFrame,
        .hasLateFrame = isBehaviour && hasLateFrame,
        .remakesScene = RemakesTheScene<T> || LoadsAnotherScene<T>,
        .loadsAnotherScene = LoadsAnotherScene<T>,
        .destroysItsObject = DestroysItsObject<T>,
    };
    return type;
}

} // namespace Engine
