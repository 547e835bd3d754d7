#pragma once

#include "bridge/binding/serialized_component.h"
#include "easing/easing.h"
#include "templates/names.h"

namespace VemorGame::Templates::PeriodicMovement {

/// What the two kinds of periodic movement share.
class PeriodicSerialized : public SerializedComponent {
public:
    float duration = 1.0f; // seconds, there and back again
    Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    // The pose that the object was placed in. Gizmos are drawn there, and do not move with it.
    Mat4 restToWorld{1.0f};
    Quat restRotation = NoRotation; // local
};

/// Travels between a point ahead of where the object was placed and a point behind it.
class PeriodicTranslateSerialized final : public PeriodicSerialized {
public:
    float angle = 0.0f;     // degrees that the way is turned about the object's y axis
    float angle2 = 0.0f;    // degrees that it is tilted down
    float distance1 = 1.0f; // ahead, where the cycle starts
    float distance2 = 1.0f; // behind

    /// The two ends, in the object's own space.
    void GetPointLocalPoints(Vec3& p1, Vec3& p2) const;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;
};

/// Swings between the rotation that the object was placed with and an offset from it.
class PeriodicRotationSerialized final : public PeriodicSerialized {
public:
    /// Ten turns, which the gizmo draws in 720 slices.
    static constexpr float MostDegrees = 3600.0f;

    Vec3 deltaRotation{}; // degrees

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;

private:
    int Slices() const; // of the gizmo
};

} // namespace VemorGame::Templates::PeriodicMovement
