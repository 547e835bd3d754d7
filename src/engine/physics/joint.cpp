/*
 * Registers enabled joints with Physics and records where the pivot lies in each of the two
 * bodies. The rest pose is taken on creation, not on enabling, so a joint that is switched off and
 * on again keeps it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace Engine {

void Joint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("enablePreprocessing", enablePreprocessing);
}

void Joint::OnEnable() {
    Physics::Current().joints.Add(*this, seat);
}

void Joint::OnDisable() {
    Physics::Current().joints.Remove(seat);
}

void Joint::Bind() {
    const Pose own = Pose::Of(GetTransform());
    const Pose connected = connectedBody ? Pose::Of(connectedBody->GetTransform()) : Pose{};
    const Pose pivot{GetTransform().TransformPoint(anchor), own.rotation};
    // For an unscaled body at height 2 with its anchor 1 above it, and a connected body at height
    // 5, the pivot is at height 3: +1 in the body and -2 in the other. Without a connected body
    // the identity pose leaves the pivot in world space. A scale is already contained in these
    // offsets, as poses carry none.
    binding = {connectedBody, anchor, own.Inverted() * pivot, connected.Inverted() * pivot};
}

void CharacterJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("twistAxis", twistAxis);
    fields("twistLimit", twistLimit);
    fields("swingLimit", swingLimit);
    fields("enableProjection", enableProjection);
}

void JointDrive::Describe(Fields& fields) {
    fields("positionSpring", positionSpring);
    fields("positionDamper", positionDamper);
    fields("maximumForce", maximumForce);
}

std::span<const EnumName<JointProjectionMode>> NamesOf(JointProjectionMode) {
    static constexpr EnumName<JointProjectionMode> Names[] = {
        {"None", JointProjectionMode::None},
        {"PositionAndRotation", JointProjectionMode::PositionAndRotation}};
    return Names;
}

void ConfigurableJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("angularXDrive", angularXDrive);
    fields("angularYZDrive", angularYZDrive);
    fields("targetRotation", targetRotation);
    fields("projectionMode", projectionMode);
}

} // namespace Engine
