#pragma once

#include "ecs/entity.h"
#include "engine/math/quaternion.h"
#include "tween/names.h"

namespace Vemor::Tween {

/// One timed step of an entity's timeline. It writes only the parts of the pose that it animates,
/// in whichever space the timeline uses.
class Tween {
public:
    // Seconds on the timeline's clock, set by the builder.
    float startTime = 0.0f;
    float endTime = 0.0f;

    virtual ~Tween() = default;

    /// `normalizedTime` is in [0, 1) while the step runs, and exactly 1 once, as it completes.
    virtual void Interpolate(Vec3& pos, Quat& rot, Vec3& scale, float normalizedTime) const = 0;

    /// Overwrites the parts of the pose that the step leaves changed.
    virtual void Predict(Vec3& pos, Quat& rot, Vec3& scale) const = 0;

    /// Once, right after the last Interpolate.
    virtual void OnComplete(Entity) {}

protected:
    Tween() = default;
};

} // namespace Vemor::Tween
