/*
 * Carries settings from scene objects into entity components. Describe lists the editable fields,
 * and AddComponent copies them to the entity, so the camera systems work from the copies.
 */
#include "templates/camera/camera_serialized.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/require_between.h"
#include "templates/camera/camera_comps.h"

namespace VemorGame::CameraSystems {

void FollowerCamSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("lookWhereTargetsLooks", lookWhereTargetsLooks);
}

void FollowerCamSerialized::AddComponent(Entity entity, World&) {
    // The offset and rotation keep their defaults here, as FollowerCameraSystem fills them in when
    // it wakes.
    entity.AddComponent<FollowerCamComp>() = {.lookWhereTargetsLooks = lookWhereTargetsLooks};
}

void FollowerCamTargetSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<FollowerCamTargetComp>();
}

void CamPosAdjustSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("nSteps", nSteps);
    fields("maxOffset", maxOffset);
    fields.Beside<Camera>(); // whose view is fitted to the targets
}

void CamPosAdjustSerialized::OnValidate() {
    RequireBetween("nSteps", nSteps, 0, MostSteps);
}

void CamPosAdjustSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<CamPosAdjustComp>() = {nSteps, maxOffset};
}

void CamPosAdjustTargetSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("boxSize", boxSize);
}

void CamPosAdjustTargetSerialized::AddComponent(Entity entity, World&) {
    // The box is fixed in the world at this moment: it does not follow the object later, and the
    // object's rotation and scale do not affect it.
    entity.AddComponent<CamPosAdjustTargetComp>().bounds =
        Bounds::FromSize(GetTransform().Position(), boxSize);
}

void CamPosAdjustTargetSerialized::OnDrawGizmos() {
    // Uses the same centre and size as AddComponent; change the two together, or the drawing will
    // mislead.
    DebugDraw::Current().WireCube(GetTransform().Position(), boxSize, Colors::Green);
}

} // namespace VemorGame::CameraSystems
