/*
 * Builds the matching Bullet shape inside the object's own variant and hands it out as a base
 * pointer, which is valid only as long as this object lives.
 */
#pragma once

#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

namespace Engine {

/// Bullet's form of a Shape, without the pose. Making one allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Shape& shape);
    // `convex` points into this object's own `storage`, so a copied pointer would still aim at the
    // source.
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape* Get() const { return convex; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape>
        storage;
    btConvexShape* convex = nullptr;
};

} // namespace Engine
