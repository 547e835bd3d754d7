#pragma once

#include "ecs/component_markers.h"
#include "tween/names.h"

#include <memory>
#include <vector>

namespace Vemor::Tween {

class Tween;

/// An entity's timeline, present for as long as it plays. Removing it drops the remaining steps
/// without completing them, which is how an animation is cut short or replaced.
struct TweenComp : IComponentCustomCreate<TweenComp>, IComponentCustomReset<TweenComp> {
    /// The steps that have started, then those still waiting in order of start time.
    std::vector<std::shared_ptr<Tween>> tweensSortedByStartTime;
    /// Running, in order of starting. Where two write the same part of the pose, the later wins.
    std::vector<std::shared_ptr<Tween>> activeTweens;

    float time = 0.0f;               // seconds since the component was added
    float totalTweenDuration = 0.0f; // seconds
    int tweenStartIdx = 0;           // how many steps have started

    /// Queues a step behind every waiting one that starts no later.
    void Schedule(std::shared_ptr<Tween> step);

    /// Moves the clock on, and makes the steps active whose start has come.
    void Advance(float seconds);

    /// The clock is past the end, and no step was left waiting by a late merge.
    bool IsOver() const;

    static void CustomCreate(TweenComp& comp) { comp = {}; }
    static void CustomReset(TweenComp& comp);
};

/// Makes the entity's timelines, this one and all later ones, animate the local pose.
struct LocalTweenComp : IComponentIgnoreData {};

} // namespace Vemor::Tween
