/*
 * Runs the helpers for hierarchies, transforms, cameras and lists, mostly on one small tree built
 * by the fixture. The root stands at x = 10 and is turned by 90 degrees, so world and local
 * results differ and a helper that confuses them fails. Walks are checked by joining the names
 * they visit, moves by reading back the pose of A.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "lib/extensions/camera_extensions.h"
#include "lib/extensions/game_object_extensions.h"
#include "lib/extensions/list_extensions.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace VemorLib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

/// A root that is moved and turned, with the children A and B; A has the child A1.
class Extensions : public Testing::EngineTest {
protected:
    Extensions() { root.GetTransform().SetPose({10, 0, 0}, Euler(0, 90, 0)); }

    // Members are initialised in this order, so a parent has to stand above its children. The
    // references do not keep the objects alive.
    Object& root = *scene.CreateObject("R");
    Object& a = *scene.CreateObject("A", root.GetTransform());
    Object& b = *scene.CreateObject("B", root.GetTransform());
    Object& a1 = *scene.CreateObject("A1", a.GetTransform());
    Transform& child = a.GetTransform();
};

TEST_F(Extensions, WalkTheDescendantsInTheirOwnOrders) {
    // A is listed twice to show that the second call adds nothing.
    for (Object* object : {&root, &a, &a, &b, &a1}) {
        VemAddComponentOnce<Button>(*object);
    }
    EXPECT_EQ(a.Components().size(), 1u);
    VemDeactivateChildren(root.GetTransform());
    EXPECT_TRUE(a1.IsActiveSelf() && !a.IsActiveSelf() && !b.IsActiveSelf());

    std::string depthFirst, breadthFirst;
    VemIterateHierarchyDepthFirst(root.GetTransform(), [&](Object& o) { depthFirst += o.Name(); });
    // A and B are inactive by now, yet both walks still visit them. The root's own button is left
    // out here.
    for (const Ref<Button> button : VemGetComponentsInChildOnly<Button>(root)) {
        breadthFirst += button->Owner().Name();
    }
    EXPECT_EQ(depthFirst, "AA1B");
    EXPECT_EQ(breadthFirst, "ABA1");

    VemSetLayerApplyToChildren(a, 3);
    EXPECT_THAT((std::array{root.Layer(), a.Layer(), a1.Layer()}), ElementsAre(0, 3, 3));

    // Runs while A and B are inactive: the root's own button is disabled, but that of A1 is passed
    // over and is live again once A is active.
    VemDisableChildButtons(root);
    VemActivateChildren(root.GetTransform());
    EXPECT_FALSE(root.GetComponent<Button>()->IsLive());
    EXPECT_TRUE(a1.GetComponent<Button>()->IsLive());
}

TEST_F(Extensions, DestroyComponentsLaterAndChildrenAtOnce) {
    const Ref<Button> button = root.AddComponent<Button>();
    RemoveComponent<Button>(root);
    // B has no button, and removing one it lacks must do no harm.
    RemoveComponent<Button>(b);
    EXPECT_TRUE(button);
    RunFrames();
    EXPECT_FALSE(button);

    VemDestroyChildrenImmediate(root.GetTransform());
    EXPECT_THAT(root.GetTransform().Children(), IsEmpty());
}

TEST_F(Extensions, AWalkSkipsWhatItsActionDestroys) {
    std::string visited;
    VemIterateHierarchyDepthFirst(root.GetTransform(), [&](Object& object) {
        visited += object.Name();
        // The first visit, to A, destroys A itself, its child A1 and the sibling B, so the walk
        // must not go on to any of them.
        VemDestroyChildrenImmediate(root.GetTransform());
    });
    EXPECT_EQ(visited, "A");
}

TEST_F(Extensions, MoveInTheWorldUnlessTheySayLocal) {
    child.SetLocalScale(Vec3(2.0f));
    VemReset(child);
    // The position goes to the world origin, while the rotation stays that of the parent. The
    // scale is back at 1 too, which the scaling step at the end relies on.
    EXPECT_THAT(child.Position(), IsNear(Vec3{}));
    EXPECT_THAT(child.Rotation(), IsNear(Euler(0, 90, 0)));

    VemMoveTowards(child, {0, 0, 5}, 2);
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 2)));
    // The step of 100 exceeds the distance and must stop at the target, not pass it.
    VemMoveTowardsLocal(child, {1, 2, 3}, 100);
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 3));
    // 90 - 30 = 60 in the world, which is -30 under the parent; the local turn by 10 makes that
    // -20, or 70 in the world.
    VemRotateTowards(child, NoRotation, 30);
    EXPECT_THAT(child.Rotation(), IsNear(Euler(0, 60, 0)));
    VemRotateTowardsLocal(child, NoRotation, 10);
    EXPECT_THAT(child.Rotation(), IsNear(Euler(0, 70, 0)));
    VemScaleTowardLocal(child, {1, 5, 1}, 1);
    EXPECT_EQ(child.LocalScale(), Vec3(1, 2, 1));
}

TEST_F(Extensions, SetOnlyTheNamedCoordinates) {
    VemSetXZ(child, 1, 3);
    VemSetY(child, 2);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3)));
    VemSetLocalYZ(child, 5, 6);
    // World (1, 2, 3) is (-9, 2, 3) from the root, and undoing its turn gives local (-3, 2, -9).
    // Only x survives the call.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-3, 5, 6)));
    VemSetLocalScaleXY(child, 7, 8);
    EXPECT_EQ(child.LocalScale(), Vec3(7, 8, 1));
}

TEST_F(Extensions, MeasureTheViewOfACamera) {
    Resize({400, 200});
    Camera& camera = *scene.CreateObject()->AddComponent<Camera>();
    camera.fieldOfView = 90;
    // With an aspect of 2 and 90 degrees, the view reaches 2 by 1 to each side per unit of
    // distance. The corner and size match a distance of 1, while points are tested on z = 0, four
    // units away: x from -7 to 9 and y from -4 to 4.
    camera.GetTransform().SetPosition({1, 0, -4});
    EXPECT_THAT(VemTopRight(camera), IsNear(Vec2(3, 1)));
    EXPECT_THAT(VemSize(camera), IsNear(Vec2(2, 1)));
    EXPECT_TRUE(VemContainsPoint(camera, {8.9f, -3.9f}));
    EXPECT_FALSE(VemContainsPoint(camera, {9.1f, 0}));
    EXPECT_FALSE(VemContainsPoint(camera, {0, -4.1f}));

    // The edges themselves are out of view.
    for (const auto& [edge, viewport] : {std::pair(Vec2(-7, 0), Vec2(0, 0.5f)),
                                         {{9, 0}, {1, 0.5f}},
                                         {{1, -4}, {0.5f, 0}},
                                         {{1, 4}, {0.5f, 1}}}) {
        // Makes sure the point falls exactly on the edge, so that rounding cannot decide the next
        // check.
        ASSERT_EQ(Vec2(camera.WorldToViewportPoint({edge, 0})), viewport);
        EXPECT_FALSE(VemContainsPoint(camera, edge)) << edge.x << ", " << edge.y;
    }
}

TEST_F(Extensions, RejectWhatIsNotThere) {
    std::vector<int> list{7};
    EXPECT_EQ(VemLast(list), 7);
    VemRemoveLast(list);
    EXPECT_THROW(VemLast(list), IndexError);
    EXPECT_THROW(VemRemoveLast(list), IndexError);
    // The root has a plain Transform, so the cast has to fail loudly.
    EXPECT_THROW(VemRectTransform(root), InvalidCastError);
}

} // namespace
} // namespace VemorLib
