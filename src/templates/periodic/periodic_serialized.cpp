/*
 * Turns the settings of a placed object into the component that drives its cycle, and draws the
 * way it will take. The rest pose taken in OnCreate serves the gizmos alone; AddComponent reads
 * the transform as it stands at that moment. The rotation's gizmo is paid for ahead of drawing, so
 * Slices has to answer the same for Spend and for OnDrawGizmos.
 */
#include "templates/periodic/periodic_serialized.h"

#include "engine/render/debug_draw.h"
#include "engine/scene/require_between.h"
#include "templates/periodic/periodic_comps.h"

#include <algorithm>

namespace VemorGame::Templates::PeriodicMovement {

void PeriodicSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("duration", duration);
    fields("easingFunction", easingFunction);
}

void PeriodicSerialized::OnCreate() {
    restToWorld = GetTransform().LocalToWorld();
    restRotation = GetTransform().LocalRotation();
}

// The direction has unit length, so the distances alone set the ends: 2 ahead and 1 behind lie 3
// apart, with the rest position 2 from the start.
void PeriodicTranslateSerialized::GetPointLocalPoints(Vec3& p1, Vec3& p2) const {
    const Vec3 direction = Euler(angle2, angle, 0.0f) * Axis::Forward;
    p1 = direction * distance1;
    p2 = -direction * distance2;
}

void PeriodicTranslateSerialized::Describe(Fields& fields) {
    PeriodicSerialized::Describe(fields);
    fields("angle", angle);
    fields("angle2", angle2);
    fields("distance1", distance1);
    fields("distance2", distance2);
}

void PeriodicTranslateSerialized::AddComponent(Entity entity, World&) {
    const Transform& own = GetTransform();
    // The cycle sets a local position, so its ends must be in the parent's space. The object's own
    // scale counts too: at scale 2, a distance1 of 1 becomes 2 parent units.
    const Mat4 toParent = Trs(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
    Vec3 p1{};
    Vec3 p2{};
    GetPointLocalPoints(p1, p2);
    entity.AddComponent<PeriodicTranslateComp>() = {TransformPoint(toParent, p1),
                                                    TransformPoint(toParent, p2), Timer(duration),
                                                    Easing::GetEasingFunction(easingFunction)};
}

void PeriodicTranslateSerialized::OnDrawGizmos() {
    Vec3 p1{};
    Vec3 p2{};
    GetPointLocalPoints(p1, p2);
    DebugDraw::Current().Line(TransformPoint(restToWorld, p1), TransformPoint(restToWorld, p2),
                              Colors::Green);
}

void PeriodicRotationSerialized::Describe(Fields& fields) {
    PeriodicSerialized::Describe(fields);
    fields("deltaRotation", deltaRotation);
}

// This bound also limits the gizmo, whose slices grow with the length of the vector.
void PeriodicRotationSerialized::OnValidate() {
    RequireBetween("the length of deltaRotation", glm::length(deltaRotation), 0.0f, MostDegrees);
}

void PeriodicRotationSerialized::Spend(SceneBudget& budget) const {
    const int lines = 2 * Slices() + 1; // a ray to each tip, and the arc between them
    budget.Spend(SceneGizmos, static_cast<std::size_t>(lines));
}

void PeriodicRotationSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PeriodicRotateComp>() = {GetTransform().LocalRotation(), deltaRotation,
                                                 Timer(duration),
                                                 Easing::GetEasingFunction(easingFunction)};
}

// The fraction is dropped: 92 degrees give 18 slices, and 10 degrees would give 2 but are raised
// to 3. The minimum also keeps OnDrawGizmos from dividing by zero when there is no rotation.
int PeriodicRotationSerialized::Slices() const {
    constexpr float DegreesPerSlice = 5.0f;
    constexpr int MinSlices = 3;
    return std::max(MinSlices, static_cast<int>(glm::length(deltaRotation) / DegreesPerSlice));
}

void PeriodicRotationSerialized::OnDrawGizmos() {
    const int slices = Slices();
    const auto tip = [&](int ray) {
        // The angles themselves are scaled, as in the running cycle, so a swing of 720 degrees is
        // drawn as two turns. Blending between the end rotations would show none.
        const float share = static_cast<float>(ray) / static_cast<float>(slices);
        return TransformPoint(restToWorld,
                              Euler(deltaRotation * share) * restRotation * Axis::Forward);
    };
    DebugDraw& draw = DebugDraw::Current();
    for (int ray = 0; ray <= slices; ++ray) {
        draw.Line(TransformPoint(restToWorld, {}), tip(ray), Colors::Green);
        if (ray > 0) {
            draw.Line(tip(ray - 1), tip(ray), Colors::Green);
        }
    }
}

} // namespace VemorGame::Templates::PeriodicMovement
