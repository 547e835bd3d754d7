/*
 * Keeps each live collider filed in the collider index and turns its local size and transform into
 * a world-space Shape. Enabling files it, disabling takes it out, and a new layer or trigger
 * switch moves it. The world shape is worked out anew on each call, so it follows the transform
 * without any notification.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {
namespace {

/// Keeps a shape that is scaled to nothing solid enough to calculate with.
constexpr float MinHalfSize = 1e-3f;

// Makes the half sizes fit what the kind can express. From (1, 1, 1.5), a cylinder becomes (1.5,
// 1, 1.5), while a capsule becomes (1.5, 1.5, 1.5), since its half height may not fall below its
// radius.
Vec3 Rounded(Shape::Kind kind, const Vec3& halfSize) {
    const float radius = std::max(halfSize.x, halfSize.z);
    switch (kind) {
    case Shape::Kind::Sphere:
        return Vec3(std::max(radius, halfSize.y));
    case Shape::Kind::Capsule:
        return {radius, std::max(radius, halfSize.y), radius};
    case Shape::Kind::Cylinder:
        return {radius, halfSize.y, radius};
    case Shape::Kind::Box:
        break;
    }
    return halfSize;
}

} // namespace

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    // A collider that is not live is in no roster, and OnEnable will file it by the new value.
    if (IsLive()) {
        Physics::Current().colliders->Refile(*this);
    }
}

Ref<RigidBody> Collider::Body() const {
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get()) {
        const Ref<RigidBody> body = node->Owner().GetComponent<RigidBody>();
        if (body && body->IsLive()) {
            return body;
        }
    }
    return nullptr;
}

Shape Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The absolute value undoes mirroring: a half size of 0.5 under a scale of -2 gives 1, not -1.
    const Vec3 halfSize = glm::max(glm::abs(LocalHalfSize() * transform.WorldScale()), MinHalfSize);
    return {
        kind, Rounded(kind, halfSize), {transform.TransformPoint(center), transform.Rotation()}};
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
}

void Collider::OnValidate() {
    // Zero passes, because WorldShape raises it to MinHalfSize.
    if (glm::any(glm::lessThan(LocalHalfSize(), Vec3{}))) {
        throw ArgumentError("a collider's size must not be negative");
    }
}

void Collider::OnEnable() {
    Physics::Current().colliders->Add(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Remove(*this);
}

void Collider::OnLayerChanged() {
    Physics::Current().colliders->Refile(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void UprightCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
}

} // namespace Engine
