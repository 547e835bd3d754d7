#include "lib/extensions/transform_extensions.h"

#include "engine/scene/scene.h"

namespace VemorLib {
namespace {

/// Safe for actions whose callbacks add, move or destroy children.
void ForEachChild(const Transform& transform, const auto& action) {
    const std::vector<Ref<Transform>> children(transform.Children().begin(),
                                               transform.Children().end());
    for (const Ref<Transform> child : children) {
        if (child) {
            action(child->Owner());
        }
    }
}

} // namespace

void VemReset(Transform& transform) {
    transform.SetPosition({});
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(Vec3(1.0f));
}

void VemMoveTowards(Transform& transform, const Vec3& targetPos, float distance) {
    transform.SetPosition(MoveTowards(transform.Position(), targetPos, distance));
}

void VemMoveTowardsLocal(Transform& transform, const Vec3& targetPos, float distance) {
    transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), targetPos, distance));
}

void VemRotateTowards(Transform& transform, const Quat& targetRotation, float angle) {
    transform.SetRotation(RotateTowards(transform.Rotation(), targetRotation, angle));
}

void VemRotateTowardsLocal(Transform& transform, const Quat& targetRotation, float angle) {
    transform.SetLocalRotation(RotateTowards(transform.LocalRotation(), targetRotation, angle));
}

void VemScaleTowardLocal(Transform& transform, const Vec3& targetScale, float amount) {
    transform.SetLocalScale(MoveTowards(transform.LocalScale(), targetScale, amount));
}

void VemActivateChildren(Transform& transform) {
    ForEachChild(transform, [](Object& child) { child.SetActive(true); });
}

void VemDeactivateChildren(Transform& transform) {
    ForEachChild(transform, [](Object& child) { child.SetActive(false); });
}

void VemDestroyChildrenImmediate(Transform& transform) {
    ForEachChild(transform, [](Object& child) { Scene::Current().DestroyNow(child); });
}

void VemIterateHierarchyDepthFirst(Transform& transform,
                                   const std::function<void(Object&)>& action) {
    ForEachChild(transform, [&](Object& child) {
        action(child);
        VemIterateHierarchyDepthFirst(child.GetTransform(), action);
    });
}

void VemSetX(Transform& transform, float x) {
    const Vec3 old = transform.Position();
    transform.SetPosition({x, old.y, old.z});
}

void VemSetY(Transform& transform, float y) {
    const Vec3 old = transform.Position();
    transform.SetPosition({old.x, y, old.z});
}

void VemSetZ(Transform& transform, float z) {
    const Vec3 old = transform.Position();
    transform.SetPosition({old.x, old.y, z});
}

void VemSetXY(Transform& transform, float x, float y) {
    const Vec3 old = transform.Position();
    transform.SetPosition({x, y, old.z});
}

void VemSetXY(Transform& transform, const Vec2& pos) {
    VemSetXY(transform, pos.x, pos.y);
}

void VemSetXZ(Transform& transform, float x, float z) {
    const Vec3 old = transform.Position();
    transform.SetPosition({x, old.y, z});
}

void VemSetYZ(Transform& transform, float y, float z) {
    const Vec3 old = transform.Position();
    transform.SetPosition({old.x, y, z});
}

void VemSetLocalX(Transform& transform, float x) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({x, old.y, old.z});
}

void VemSetLocalY(Transform& transform, float y) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({old.x, y, old.z});
}

void VemSetLocalZ(Transform& transform, float z) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({old.x, old.y, z});
}

void VemSetLocalXY(Transform& transform, float x, float y) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({x, y, old.z});
}

void VemSetLocalXZ(Transform& transform, float x, float z) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({x, old.y, z});
}

void VemSetLocalYZ(Transform& transform, float y, float z) {
    const Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({old.x, y, z});
}

void VemSetLocalScaleX(Transform& transform, float x) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({x, old.y, old.z});
}

void VemSetLocalScaleY(Transform& transform, float y) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({old.x, y, old.z});
}

void VemSetLocalScaleZ(Transform& transform, float z) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({old.x, old.y, z});
}

void VemSetLocalScaleXY(Transform& transform, float x, float y) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({x, y, old.z});
}

void VemSetLocalScaleXZ(Transform& transform, float x, float z) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({x, old.y, z});
}

void VemSetLocalScaleYZ(Transform& transform, float y, float z) {
    const Vec3 old = transform.LocalScale();
    transform.SetLocalScale({old.x, y, z});
}

} // namespace VemorLib
