/*
 * Keeps a timeline's steps in order of start time and makes them active as the clock reaches them.
 * An index splits one list into started and waiting steps, so starting a step moves the index and
 * erases nothing.
 */
#include "tween/tween_comp.h"

#include "engine/core/checked_index.h"
#include "tween/steps/tween.h"

#include <algorithm>
#include <utility>

namespace Vemor::Tween {

void TweenComp::Schedule(std::shared_ptr<Tween> step) {
    totalTweenDuration = std::max(totalTweenDuration, step->endTime);
    auto& steps = tweensSortedByStartTime;
    // Searches the waiting part only. Equal starts go last: with 1, 2, 2 waiting, a new 2 lands at
    // the end, which keeps building order.
    const auto place = std::ranges::upper_bound(steps.begin() + tweenStartIdx, steps.end(),
                                                step->startTime, {}, &Tween::startTime);
    steps.insert(place, std::move(step));
}

void TweenComp::Advance(float seconds) {
    time += seconds;
    const auto& steps = tweensSortedByStartTime;
    while (tweenStartIdx < Count(steps) && steps[tweenStartIdx]->startTime <= time) {
        activeTweens.push_back(steps[tweenStartIdx++]);
    }
}

bool TweenComp::IsOver() const {
    return time > totalTweenDuration && tweenStartIdx == Count(tweensSortedByStartTime);
}

void TweenComp::CustomReset(TweenComp& comp) {
    comp.tweensSortedByStartTime.clear();
    comp.activeTweens.clear();
    comp.time = 0.0f;
    comp.totalTweenDuration = 0.0f;
    comp.tweenStartIdx = 0;
}

} // namespace Vemor::Tween
