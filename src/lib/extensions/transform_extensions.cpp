/*
 * Moves, turns and scales transforms, and runs actions over their children. Whatever touches
 * children goes through ForEachChild, which works on a snapshot of the list. The coordinate
 * setters each fill a Patch with the values they were given; one of three helpers then reads the
 * current vector, lays the patch over it and writes the whole vector back. Those helpers differ
 * only in whether they treat the world position, the local position or the local scale.
 */
#include "lib/extensions/transform_extensions.h"

#include "engine/scene/scene.h"

#include <optional>

namespace VemorLib {
inline namespace TransformExtensions {
namespace {

/// Safe for actions whose callbacks add, move or destroy children.
void ForEachChild(const Transform& transform, const auto& action) {
    // A copy, because an action that changes the child list would otherwise upset the loop over
    // it. Children added to this transform meanwhile are not visited.
    const std::vector<Ref<Transform>> children(transform.Children().begin(),
                                               transform.Children().end());
    for (const Ref<Transform> child : children) {
        // An earlier action may have destroyed this child, which leaves its handle null.
        if (child) {
            action(child->Owner());
        }
    }
}

/// New values for some of a vector's coordinates.
struct Patch {
    // An empty coordinate means that the old value stays. A 0 counts as given, so it does
    // overwrite.
    std::optional<float> x, y, z;

    // A patch with only y = 5 over (1, 2, 3) gives (1, 5, 3).
    Vec3 Over(const Vec3& old) const {
        return {x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)};
    }
};

// Reads and writes in world space, so under a rotated parent setting one world coordinate can
// change several local ones.
void PatchPosition(Transform& transform, const Patch& patch) {
    transform.SetPosition(patch.Over(transform.Position()));
}

void PatchLocalPosition(Transform& transform, const Patch& patch) {
    transform.SetLocalPosition(patch.Over(transform.LocalPosition()));
}

// Scale is patched only in local terms, relative to the parent.
void PatchLocalScale(Transform& transform, const Patch& patch) {
    transform.SetLocalScale(patch.Over(transform.LocalScale()));
}

} // namespace

// The position is the world's but rotation and scale are local, so below a turned or scaled parent
// the object still takes on the parent's turn and scale.
void VemReset(Transform& transform) {
    transform.SetPosition({});
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(Vec3(1.0f));
}

// The distance is for this one call. From x = 0 towards x = 10, a distance of 3 gives 3, and from
// x = 9 it gives 10.
void VemMoveTowards(Transform& transform, const Vec3& targetPos, float distance) {
    transform.SetPosition(MoveTowards(transform.Position(), targetPos, distance));
}

void VemMoveTowardsLocal(Transform& transform, const Vec3& targetPos, float distance) {
    transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), targetPos, distance));
}

// Turns by at most `angle` in this call, measured between world rotations; the local variant below
// measures relative to the parent.
void VemRotateTowards(Transform& transform, const Quat& targetRotation, float angle) {
    transform.SetRotation(RotateTowards(transform.Rotation(), targetRotation, angle));
}

void VemRotateTowardsLocal(Transform& transform, const Quat& targetRotation, float angle) {
    transform.SetLocalRotation(RotateTowards(transform.LocalRotation(), targetRotation, angle));
}

void VemScaleTowardLocal(Transform& transform, const Vec3& targetScale, float amount) {
    transform.SetLocalScale(MoveTowards(transform.LocalScale(), targetScale, amount));
}

// Sets each child's own active flag and does not descend further.
void VemActivateChildren(Transform& transform) {
    ForEachChild(transform, [](Object& child) { child.SetActive(true); });
}

void VemDeactivateChildren(Transform& transform) {
    ForEachChild(transform, [](Object& child) { child.SetActive(false); });
}

// Destruction takes effect during the loop and not at the end of the frame, which is why the
// snapshot in ForEachChild matters here.
void VemDestroyChildrenImmediate(Transform& transform) {
    ForEachChild(transform, [](Object& child) { Scene::Current().DestroyNow(child); });
}

void VemIterateHierarchyDepthFirst(Transform& transform,
                                   const std::function<void(Object&)>& action) {
    ForEachChild(transform, [&](Object& child) {
        // The action comes before the descent, so parents precede their children. The child's own
        // list is read only afterwards, so children that the action adds to it are visited too.
        action(child);
        VemIterateHierarchyDepthFirst(child.GetTransform(), action);
    });
}

// The designated initializer leaves y and z empty, so they keep their current values. The setters
// below work the same way.
void VemSetX(Transform& transform, float x) {
    PatchPosition(transform, {.x = x});
}

void VemSetY(Transform& transform, float y) {
    PatchPosition(transform, {.y = y});
}

void VemSetZ(Transform& transform, float z) {
    PatchPosition(transform, {.z = z});
}

void VemSetXY(Transform& transform, float x, float y) {
    PatchPosition(transform, {.x = x, .y = y});
}

// Takes only x and y from the vector, and the world z stays.
void VemSetXY(Transform& transform, const Vec2& pos) {
    VemSetXY(transform, pos.x, pos.y);
}

void VemSetXZ(Transform& transform, float x, float z) {
    PatchPosition(transform, {.x = x, .z = z});
}

void VemSetYZ(Transform& transform, float y, float z) {
    PatchPosition(transform, {.y = y, .z = z});
}

// From here on the coordinates are relative to the parent.
void VemSetLocalX(Transform& transform, float x) {
    PatchLocalPosition(transform, {.x = x});
}

void VemSetLocalY(Transform& transform, float y) {
    PatchLocalPosition(transform, {.y = y});
}

void VemSetLocalZ(Transform& transform, float z) {
    PatchLocalPosition(transform, {.z = z});
}

void VemSetLocalXY(Transform& transform, float x, float y) {
    PatchLocalPosition(transform, {.x = x, .y = y});
}

void VemSetLocalXZ(Transform& transform, float x, float z) {
    PatchLocalPosition(transform, {.x = x, .z = z});
}

void VemSetLocalYZ(Transform& transform, float y, float z) {
    PatchLocalPosition(transform, {.y = y, .z = z});
}

// The scale setters replace the factor and do not multiply it: setting x to 2 twice leaves it at
// 2.
void VemSetLocalScaleX(Transform& transform, float x) {
    PatchLocalScale(transform, {.x = x});
}

void VemSetLocalScaleY(Transform& transform, float y) {
    PatchLocalScale(transform, {.y = y});
}

void VemSetLocalScaleZ(Transform& transform, float z) {
    PatchLocalScale(transform, {.z = z});
}

void VemSetLocalScaleXY(Transform& transform, float x, float y) {
    PatchLocalScale(transform, {.x = x, .y = y});
}

void VemSetLocalScaleXZ(Transform& transform, float x, float z) {
    PatchLocalScale(transform, {.x = x, .z = z});
}

void VemSetLocalScaleYZ(Transform& transform, float y, float z) {
    PatchLocalScale(transform, {.y = y, .z = z});
}

} // namespace TransformExtensions
} // namespace VemorLib
