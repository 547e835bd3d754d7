/*
 * Poses objects from their timers on each update: the ping-pong share of the period goes through
 * the easing function, and the Place overload for the component sets a local position or rotation.
 * Each pose is worked out from the stored start, not from the last pose, so rounding does not
 * build up.
 */
#include "templates/periodic/periodic_transformation_system.h"

#include "engine/core/frame_time.h"

using namespace VemorGame::Templates;
using namespace VemorGame::Templates::PeriodicMovement;

namespace {

// Of a curve that overshoots, only the rotation follows it past the ends.
void Place(Transform& transform, const PeriodicTranslateComp& cycle, float eased) {
    transform.SetLocalPosition(Lerp(cycle.startPos, cycle.endPos, eased));
}

void Place(Transform& transform, const PeriodicRotateComp& cycle, float eased) {
    // The start rotation applies first and the swing after it, which is what makes the swing turn
    // about the parent's axes.
    transform.SetLocalRotation(Euler(cycle.deltaRotation * eased) * cycle.startRotation);
}

void Advance(auto& movers) {
    for (int i : movers) {
        auto& cycle = movers.Get2(i);
        if (cycle.timer.Duration() > 0.0f) {
            const float eased = cycle.easingFunction(cycle.timer.NormalizedTimePingPong());
            Place(*movers.Get1(i).transform, cycle, eased);
            cycle.timer.UpdateLooped(Time::Delta());
        }
    }
}

} // namespace

void PeriodicTransformationSystem::Update() {
    Advance(*translateFilter);
    Advance(*rotationFilter);
}
