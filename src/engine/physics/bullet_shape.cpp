#include "engine/physics/bullet_shape.h"

#include "engine/physics/bullet_math.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bullet rounds sharp edges off by its margin, and its own default is plain to see.
constexpr float MaxEdgeRadius = 0.01f;

} // namespace

BulletShape::BulletShape(const Shape& shape) {
    const float radius = shape.halfSize.x;
    switch (shape.kind) {
    case Shape::Kind::Sphere:
        convex = &storage.emplace<btSphereShape>(radius);
        return;
    case Shape::Kind::Capsule:
        convex = &storage.emplace<btCapsuleShape>(radius, 2.0f * (shape.halfSize.y - radius));
        return;
    case Shape::Kind::Box:
        convex = &storage.emplace<btBoxShape>(ToBullet(shape.halfSize));
        break;
    case Shape::Kind::Cylinder:
        convex = &storage.emplace<btCylinderShape>(ToBullet(shape.halfSize));
        break;
    }
    convex->setMargin(std::min(convex->getMargin(), MaxEdgeRadius));
}

} // namespace Engine
