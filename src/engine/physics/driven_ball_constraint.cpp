/*
 * Adds three angular motor rows to Bullet's three pivot rows, so that the solver settles the
 * drives together with the joint itself. In each step the solver first asks for the row count,
 * then has the rows filled in. The turn still to go is split over the axes of the joint's frame,
 * and each axis gets one row.
 */
#include "engine/physics/driven_ball_constraint.h"

#include "engine/core/frame_time.h"
#include "engine/physics/bullet_math.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int PivotRows = 3;
constexpr int DriveRows = 3;

/// The axis of the short way round, as long as the angle in radians.
Vec3 RotationVector(const Quat& rotation) {
    const Vec3 axis = Normalized(Vec3(rotation.x, rotation.y, rotation.z));
    // A negative w means that the vector part describes the long way round, so the sign is
    // flipped. For 270 degrees about x, w is negative and the result is a quarter turn about -x.
    return axis * std::copysign(Angle(NoRotation, rotation) * DegToRad, rotation.w);
}

} // namespace

DrivenBallConstraint::DrivenBallConstraint(const ConfigurableJoint& joint, btRigidBody& body,
                                           btRigidBody& connected, const btTransform& inBody,
                                           const btTransform& inConnected)
    : btPoint2PointConstraint(body, connected, inBody.getOrigin(), inConnected.getOrigin()),
      joint(joint), inBody(inBody), inConnected(inConnected) {}

void DrivenBallConstraint::getInfo1(btConstraintInfo1* info) {
    btPoint2PointConstraint::getInfo1(info);
    info->m_numConstraintRows += DriveRows;
}

void DrivenBallConstraint::getInfo2(btConstraintInfo2* info) {
    btPoint2PointConstraint::getInfo2(info);

    const btTransform frame = m_rbA.getWorldTransform() * inBody;
    const Quat rest = FromBullet(m_rbB.getWorldTransform() * inConnected).rotation;
    // The inverse of targetRotation is `Inverse(rest) * wanted`, so the product leaves the wanted
    // rotation, here in world space.
    const Quat wanted = rest * Inverse(joint->targetRotation);
    // Expressed in the frame's own axes, so that each component belongs to the basis column used
    // for its row.
    const Vec3 toGo = RotationVector(Inverse(FromBullet(frame).rotation) * wanted);
    for (int axis = 0; axis < DriveRows; ++axis) {
        const JointDrive& drive = axis == 0 ? joint->angularXDrive : joint->angularYZDrive;
        AddDriveRow(*info, PivotRows + axis, drive, frame.getBasis().getColumn(axis), toGo[axis]);
    }
}

// A motor that aims at the speed where spring and damper balance, with no more torque than they
// could give. Unlike a plain torque, that is stable however stiff the spring.
void DrivenBallConstraint::AddDriveRow(btConstraintInfo2& info, int row, const JointDrive& drive,
                                       const btVector3& axis, float angleToGo) const {
    const float speed = axis.dot(m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity());
    const float pull = drive.positionSpring * angleToGo;
    // The spring slackens as the joint turns during the step, which acts like extra damping. With
    // a spring of 100, a damper of 8, a step of 0.02 and 0.5 radians to go, the pull is 50, the
    // resistance 10 and the target speed 5.
    const float resistance = drive.positionDamper + drive.positionSpring * Time::FixedStep;
    const float torque =
        std::min(std::abs(pull) + resistance * std::abs(speed), drive.maximumForce);

    const int at = row * info.rowskip;
    for (int i = 0; i < 3; ++i) {
        info.m_J1angularAxis[at + i] = axis[i];
        info.m_J2angularAxis[at + i] = -axis[i];
    }
    // Without spring and damper the torque is zero too, so both limits vanish and the axis turns
    // freely.
    info.m_constraintError[at] = resistance > 0.0f ? pull / resistance : 0.0f;
    // Bullet limits a row by impulse, hence the factor of the step.
    info.m_lowerLimit[at] = -torque * Time::FixedStep;
    info.m_upperLimit[at] = torque * Time::FixedStep;
}

} // namespace Engine
