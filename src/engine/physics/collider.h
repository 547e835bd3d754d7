#pragma once

#include "engine/core/roster.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace Engine {

class RigidBody;

/// Gives its object a volume, on the object's layer. It follows the transform, scale included.
class Collider : public Component {
public:
    Vec3 center{}; // in the object's own space

    /// A trigger reports what overlaps it, and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    /// The live rigid body on this object or on its nearest ancestor that has one; or null.
    Ref<RigidBody> Body() const;

    Shape WorldShape() const;

    /// Half the size of a box around the shape, in the object's own space.
    virtual Vec3 LocalHalfSize() const = 0;

    /// Counts up in the order colliders were enabled, and so orders the callbacks.
    std::uint32_t Serial() const { return serial; }

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    explicit Collider(Shape::Kind kind) : kind(kind) {}

private:
    friend class ColliderIndex;

    Shape::Kind kind;
    bool isTrigger = false;
    std::uint32_t serial = 0;
    RosterSeat seat;
    Roster<Collider>* roster = nullptr; // the one that `seat` is in
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1.0f};

    BoxCollider() : Collider(Shape::Kind::Box) {}

    Vec3 LocalHalfSize() const override { return size * 0.5f; }
    void Describe(Fields& fields) override;
};

/// Stays round under an uneven scale, by taking the largest factor.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    SphereCollider() : Collider(Shape::Kind::Sphere) {}

    Vec3 LocalHalfSize() const override { return Vec3(radius); }
    void Describe(Fields& fields) override;
};

/// A round shape along the object's y axis. Its radius takes the larger of the x and z scales.
class UprightCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f; // from end to end

    Vec3 LocalHalfSize() const override { return {radius, height * 0.5f, radius}; }
    void Describe(Fields& fields) override;

protected:
    using Collider::Collider;
};

/// Never shorter than it is wide.
class CapsuleCollider final : public UprightCollider {
public:
    CapsuleCollider() : UprightCollider(Shape::Kind::Capsule) {}
};

class CylinderCollider final : public UprightCollider {
public:
    CylinderCollider() : UprightCollider(Shape::Kind::Cylinder) {}
};

} // namespace Engine
