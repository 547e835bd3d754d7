#pragma once

#include "engine/physics/pose.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas hold in either handedness, so the numbers pass unchanged.
namespace Engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

} // namespace Engine
