/*
 * Works out world values by walking up the parent links. Relink changes a child's parent pointer
 * and the parents' lists of children together, and SetParent adds the check against cycles and the
 * keeping of the pose.
 */
#include "engine/scene/transform.h"

#include "engine/core/errors.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {
namespace {

Vec3 Unscale(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

Mat4 Transform::LocalToWorld() const {
    const Mat4 local = Trs(localPosition, localRotation, localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::TransformPoint(const Vec3& point) const {
    const Vec3 inParent = localPosition + localRotation * (localScale * point);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    // Undoes TransformPoint in reverse order. Without rotation, at position 5 and scale 2, local 3
    // becomes 11 in the parent, and (11 - 5) / 2 gives 3 again.
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

bool Transform::IsWithin(const Transform& outer) const {
    for (const Transform* each = this; each; each = each->parent) {
        if (each == &outer) {
            return true;
        }
    }
    return false;
}

const Transform& Transform::Root() const {
    const Transform* top = this;
    while (top->parent) {
        top = top->parent;
    }
    return *top;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    // A cycle of parents would make every walk up the hierarchy endless.
    if (newParent && newParent->IsWithin(*this)) {
        throw InvalidOperationError("an object cannot be put inside itself");
    }

    // Read before Relink, as these values depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Relink(newParent.Get());
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // A world scale of 6 under a parent of scale 3 becomes a local 2.
        localScale = parent ? Unscale(scale, parent->WorldScale()) : scale;
    }
    owner.ApplyActivity();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), [](Transform* each) {
        return std::string_view(each->owner.Name());
    });
    if (child == children.end()) {
        return nullptr;
    }
    // For "Body/Arm" this finds the child "Body" and asks it for "Arm". Only the first child of a
    // given name is searched.
    return slash == path.npos ? Ref<Transform>(*child) : (*child)->Find(path.substr(slash + 1));
}

// Neither checks for cycles nor adjusts the pose. The child joins at the end of the list, even
// under the same parent.
void Transform::Relink(Transform* newParent) {
    if (parent) {
        std::erase(parent->children, this);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
    }
}

} // namespace Engine
