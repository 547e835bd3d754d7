#pragma once

#include "engine/core/ref.h"
#include "engine/math/matrix.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// An object's pose and its place in the hierarchy. Only the local pose is stored; world values
/// are worked out on demand, which costs nothing for an object without a parent.
class Transform final : public Tracked {
public:
    /// Which pose stays as it is when the parent changes.
    enum class Keep { WorldPose, LocalPose };

    Object& Owner() const { return owner; }

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position) { localPosition = position; }
    void SetLocalRotation(const Quat& rotation) { localRotation = rotation; }
    void SetLocalScale(const Vec3& scale) { localScale = scale; }

    Vec3 Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    /// The product of the scales up the hierarchy; any shear is left out.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

    void SetPosition(const Vec3& position) {
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
    }
    void SetRotation(const Quat& rotation) {
        localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
    }
    void SetPose(const Vec3& position, const Quat& rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    Mat4 LocalToWorld() const;
    /// From this transform's own space to the world.
    Vec3 TransformPoint(const Vec3& point) const;
    /// From the world to this transform's own space; 0 along an axis that is scaled to nothing.
    Vec3 InverseTransformPoint(const Vec3& point) const;

    Ref<Transform> Parent() const { return parent; }
    /// Whether this is `outer` or lies below it.
    bool IsWithin(const Transform& outer) const;
    /// The topmost transform above this one, or this one.
    const Transform& Root() const;
    /// Null detaches. Throws InvalidOperationError for a descendant or the transform itself.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);

    /// Inactive ones included. Good until a child joins or leaves.
    std::span<Transform* const> Children() const { return children; }

    /// The descendant at a path of object names such as "Body/Arm", or null.
    Ref<Transform> Find(std::string_view path) const;

private:
    friend class Object;
    friend class Scene;

    explicit Transform(Object& owner) : owner(owner) {}

    void Relink(Transform* newParent);

    Transform* parent = nullptr;
    Vec3 localPosition{};
    Quat localRotation = NoRotation;
    Vec3 localScale{1.0f};
    Object& owner;
    std::vector<Transform*> children;
};

} // namespace Engine
