#pragma once

#include "easing/easing.h"
#include "engine/math/quaternion.h"
#include "lib/core/timer.h"
#include "templates/names.h"

// The timer's duration is the period: there and back again. Unless that is positive, the object
// stays at rest.
namespace VemorGame::Templates::PeriodicMovement {

struct PeriodicTranslateComp {
    Vec3 startPos{}; // both in the parent's space
    Vec3 endPos{};
    Timer timer;
    Easing::EasingFunction easingFunction;
};

struct PeriodicRotateComp {
    Quat startRotation = NoRotation; // local
    Vec3 deltaRotation{};            // the full swing in degrees, about the parent's axes
    Timer timer;
    Easing::EasingFunction easingFunction;
};

} // namespace VemorGame::Templates::PeriodicMovement
