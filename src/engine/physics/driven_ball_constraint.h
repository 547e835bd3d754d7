#pragma once

#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

namespace Engine {

/// A ball joint with a ConfigurableJoint's drives. Bullet's own springs work on Euler angles, and
/// lose their way a quarter turn from rest.
class DrivenBallConstraint final : public btPoint2PointConstraint {
public:
    /// The frames give the joint's pivot and axes in each body's space.
    DrivenBallConstraint(const ConfigurableJoint& joint, btRigidBody& body, btRigidBody& connected,
                         const btTransform& inBody, const btTransform& inConnected);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

private:
    void AddDriveRow(btConstraintInfo2& info, int row, const JointDrive& drive,
                     const btVector3& axis, float angleToGo) const;

    Ref<const ConfigurableJoint> joint;
    btTransform inBody;
    btTransform inConnected;
};

} // namespace Engine
