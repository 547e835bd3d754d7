#pragma once

#include "engine/scene/object.h"
#include "lib/names.h"

#include <functional>
#include <vector>

namespace VemorLib {
inline namespace TransformExtensions {

/// To the world's origin, with no rotation or scale of its own.
void VemReset(Transform& transform);

// These land exactly on a target within reach. A negative step moves away; angles are degrees.
void VemMoveTowards(Transform& transform, const Vec3& targetPos, float distance);
void VemMoveTowardsLocal(Transform& transform, const Vec3& targetPos, float distance);
void VemRotateTowards(Transform& transform, const Quat& targetRotation, float angle);
void VemRotateTowardsLocal(Transform& transform, const Quat& targetRotation, float angle);
void VemScaleTowardLocal(Transform& transform, const Vec3& targetScale, float amount);

// These touch only the direct children.
void VemActivateChildren(Transform& transform);
void VemDeactivateChildren(Transform& transform);
void VemDestroyChildrenImmediate(Transform& transform);

/// Every descendant, parents first. The action may destroy objects; they are then skipped.
void VemIterateHierarchyDepthFirst(Transform& transform,
                                   const std::function<void(Object&)>& action);

/// The first T of every descendant, active or not, breadth first.
template <class T>
std::vector<Ref<T>> VemGetComponentsInChildOnly(const Transform& transform) {
    std::vector<Ref<T>> found;
    std::vector<Transform*> queue(transform.Children().begin(), transform.Children().end());
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Transform& next = *queue[head];
        if (const Ref<T> component = next.Owner().GetComponent<T>()) {
            found.push_back(component);
        }
        queue.insert(queue.end(), next.Children().begin(), next.Children().end());
    }
    return found;
}

// These set the named coordinates of the world position, the local position or the local scale.
void VemSetX(Transform& transform, float x);
void VemSetY(Transform& transform, float y);
void VemSetZ(Transform& transform, float z);
void VemSetXY(Transform& transform, float x, float y);
void VemSetXY(Transform& transform, const Vec2& pos);
void VemSetXZ(Transform& transform, float x, float z);
void VemSetYZ(Transform& transform, float y, float z);

void VemSetLocalX(Transform& transform, float x);
void VemSetLocalY(Transform& transform, float y);
void VemSetLocalZ(Transform& transform, float z);
void VemSetLocalXY(Transform& transform, float x, float y);
void VemSetLocalXZ(Transform& transform, float x, float z);
void VemSetLocalYZ(Transform& transform, float y, float z);

void VemSetLocalScaleX(Transform& transform, float x);
void VemSetLocalScaleY(Transform& transform, float y);
void VemSetLocalScaleZ(Transform& transform, float z);
void VemSetLocalScaleXY(Transform& transform, float x, float y);
void VemSetLocalScaleXZ(Transform& transform, float x, float z);
void VemSetLocalScaleYZ(Transform& transform, float y, float z);

} // namespace TransformExtensions
} // namespace VemorLib
