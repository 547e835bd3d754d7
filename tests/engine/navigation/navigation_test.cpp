/*
 * Bakes small scenes of flat areas and obstacles, then checks the points of the paths found on
 * them. Each test places parts under one root and bakes that root. Changes to a part count from
 * the next bake on, so a test that alters the scene bakes again before it asks for a path.
 */
#include "engine/navigation/nav_components.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

class NavigationTest : public testing::Test {
protected:
    /// Under an inactive root, which must make no difference.
    template <class T>
    Ref<T> Place(const Vec3& position) {
        Object& object = scene.CreateDraft("part", root->GetTransform());
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    Ref<NavArea> PlaceArea(const Vec3& position = {}, const Vec2& size = {24, 40}) {
        const auto area = Place<NavArea>(position);
        area->size = size;
        return area;
    }

    void Bake() { navigation.Bake({&root, 1}); }

    Scene scene;
    Navigation navigation;
    // Declared after the scene because its initialiser uses it.
    Ref<Object> root = scene.CreateDraft("root");
};

TEST_F(NavigationTest, APathOverOpenGroundIsStraightAndAtTheAreasHeight) {
    PlaceArea({0, 0.37f, 0});
    for (const float z : {-12.0f, -3.0f, 2.0f, 11.0f}) {
        // These reach from 4.5 to 7.5 out from the middle, clear of paths that stay within 4 of
        // it. They split up the mesh but must not add a bend.
        Place<NavObstacle>({z < 0 ? 6 : -6, 0, z})->radius = 1.5f;
    }
    Bake();
    for (float z = -15.0f; z <= 15.0f; z += 2.5f) {
        for (const float x : {-4.0f, 0.0f, 4.0f}) {
            EXPECT_THAT(navigation.FindPath({x, 0, z}, {-x, 2, 1 - z}),
                        ElementsAre(Vec3(x, 0.37f, z), Vec3(-x, 0.37f, 1 - z)));
        }
    }
}

TEST_F(NavigationTest, APathBendsSmoothlyRoundAnObstacleTheShortWay) {
    PlaceArea();
    const auto tower = Place<NavObstacle>({0, -3, 0});
    tower->radius = 1.0f;
    // Scale doubles the radius to 2. The corners of the path are then expected about 2.25 from the
    // centre, which leaves a clearance of 0.25.
    tower->GetTransform().SetLocalScale(Vec3(2.0f));
    for (const Vec3& position : {Vec3(7, 0, 3), Vec3(-6, 0, -9), Vec3(2, 0, 12)}) {
        Place<NavObstacle>(position)->radius = 1.5f; // these cut the ground into long slivers
    }
    Bake();

    for (int degrees = 0; degrees < 360; degrees += 15) {
        SCOPED_TRACE(degrees);
        const Quat turn = Euler(0, static_cast<float>(degrees), 0);
        const auto path = navigation.FindPath(turn * Vec3(1, 0, -4), turn * Vec3(1, 0, 4));
        ASSERT_GT(path.size(), 3u);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            EXPECT_NEAR(glm::length(path[i]), 2.25f, 0.15f);
            // Turned back, each path runs from z -4 to 4 at x 1, so the shorter way round the
            // tower is on the positive x side.
            EXPECT_GT((Inverse(turn) * path[i]).x, 0.0f);
            EXPECT_LT(Angle(path[i] - path[i - 1], path[i + 1] - path[i]), 35.0f);
        }
    }
}

TEST_F(NavigationTest, EndsJustOffTheMeshAreMovedOntoIt) {
    PlaceArea();
    Place<NavObstacle>({})->radius = 2.0f;
    Bake();
    // The start on the obstacle's rim moves out to 2.25 and the goal moves in to the area's edge
    // at 12. A goal at 20 is too far off to be moved.
    EXPECT_THAT(navigation.FindPath({2, 0, 0}, {12.5f, 0, 0}),
                ElementsAre(IsNear(Vec3(2.25f, 0, 0), 0.15f), IsNear(Vec3(12, 0, 0))));
    EXPECT_THAT(navigation.FindPath({3, 0, 0}, {20, 0, 0}), IsEmpty());
}

TEST_F(NavigationTest, ACutOffGoalHasNoPath) {
    PlaceArea();
    const auto wall = Place<NavObstacle>({});
    wall->shape = NavObstacle::Form::Box;
    wall->size = {0.2f, 30};
    Bake();
    EXPECT_EQ(navigation.FindPath({5, 0, -10}, {5, 0, 10}).size(), 2u);

    // The wall now lies almost along x and reaches 15 * sin 80 = 14.8 to either side, past the
    // area's edges at 12, so nothing leads round it.
    wall->GetTransform().SetRotation(Euler(0, 80, 0));
    Bake();
    EXPECT_THAT(navigation.FindPath({5, 0, -10}, {5, 0, 10}), IsEmpty());
}

TEST_F(NavigationTest, AreasJoinAndTheMaskSelectsAmongThem) {
    PlaceArea({0, 0, -10}, {10, 10});
    PlaceArea({}, {2, 10})->areaType = 3;
    PlaceArea({0, 0, 10}, {10, 10});
    Bake();
    // The bridge spans x -1 to 1 and touches its neighbours at z -5 and 5. The path bends at (1,
    // -5) and (1, 5), which makes four points with its ends.
    EXPECT_EQ(navigation.FindPath({4, 0, -10}, {4, 0, 10}).size(), 4u);
    EXPECT_THAT(navigation.FindPath({4, 0, -10}, {4, 0, 10}, ~(1 << 3)), IsEmpty());
}

TEST_F(NavigationTest, WithoutWalkableGroundThereIsNoPath) {
    const auto area = PlaceArea();
    Bake();
    // Covers the whole area, whose corners are about 23 from the centre. The new bake must replace
    // the ground of the one before.
    Place<NavObstacle>({})->radius = 50.0f;
    Bake();
    EXPECT_THAT(navigation.FindPath({}, {1, 0, 0}), IsEmpty());
    area->size = {};
    Bake();
    // A bake of no roots at all must also leave no ground.
    navigation.Bake({});
    EXPECT_THAT(navigation.FindPath({}, {1, 0, 0}), IsEmpty());
}

} // namespace
} // namespace Engine
