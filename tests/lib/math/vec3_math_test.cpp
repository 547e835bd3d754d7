/*
 * Checks the vector helpers against values worked out by hand, many of them chosen for ties,
 * points behind the start, repeated points or empty input.
 */
#include "lib/math/vec3_math.h"

#include "engine/scene/scene.h"
#include "support/math_matchers.h"

namespace VemorLib::Math::Vec3Math {
namespace {

TEST(Vec3Math, EveryDirectionHasAPerpendicular) {
    // The rows fit (y, -x, 0) where |x| exceeds |z| and (0, -z, y) elsewhere, so a non-zero vector
    // cannot give zero. The results are not normalised.
    const std::pair<Vec3, Vec3> cases[] = {
        {{1, 0, 0}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 1}},  {{0, 0, 1}, {0, -1, 0}},
        {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{3, 2, 1}, {2, -3, 0}},
        {{1, 2, 3}, {0, -3, 2}},
    };
    for (const auto& [vector, perpendicular] : cases) {
        EXPECT_EQ(GetOrthogonal(vector), perpendicular);
    }
}

TEST(Vec3Math, RaysMeetPlanesAheadAndBehind) {
    const Ray ray{{0, 10, 0}, {2, -1, 1}};
    EXPECT_EQ(RayToPointAtY(ray, 0), Vec3(20, 0, 10));
    EXPECT_EQ(RayToPointAtX(ray, 4), Vec3(4, 8, 2));
    // Reached by going one step back along the ray: (0, 10, 0) - (2, -1, 1).
    EXPECT_EQ(RayToPointAtZ(ray, -1), Vec3(-2, 11, -1));
}

TEST(Vec3Math, TheFieldOfVisionIsWideAtItsStartButBlindBehind) {
    const auto sees = [](const Vec3& target) {
        return IsInsideFieldOfVision({}, Axis::Forward, target, 30.0f, 1.0f);
    };
    // About 79 degrees off forward, and so visible only because the view already has a width where
    // it starts.
    EXPECT_TRUE(sees({0.5f, 0, 0.1f}));
    EXPECT_FALSE(sees({0.7f, 0, 0.1f}));
    EXPECT_FALSE(sees({0, 0, -0.1f}));
}

TEST(Vec3Math, BezierTakesItsEndBeforeItsEndHandle) {
    // At 0.25 the weights are 27, 27, 9 and 1 sixty-fourths. The third argument gets the 1 and the
    // fourth the 9, so the end stands before its handle.
    EXPECT_EQ(CalculateBezier({64, 0, 0}, {0, 64, 0}, {0, 0, 64}, {64, 0, 0}, 0.25f),
              Vec3(27 + 9, 27, 1));
}

TEST(Vec3Math, FindsTheClosestPointOfAPath) {
    // The repeated point makes a segment of no length. From (3, 0, -1) all three segments are
    // equally near, and the first one wins.
    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 4}};
    const struct {
        Vec3 point, closest;
        int segment;
    } cases[] = {
        {{1, 5, 0}, {1, 0, 0}, 0}, {{-3, 1, 0}, {0, 0, 0}, 0}, {{3, 0, -1}, {2, 0, 0}, 0},
        {{5, 0, 3}, {2, 0, 3}, 2}, {{2, 0, 9}, {2, 0, 4}, 2},
    };
    int index = 0;
    for (const auto& [point, closest, segment] : cases) {
        EXPECT_EQ(GetClosestPointOnPath(point, path, index), closest);
        EXPECT_EQ(index, segment);
    }
    // One point makes no segment, so the result is zero with index -1, not the point itself.
    EXPECT_EQ(GetClosestPointOnPath({1, 1, 1}, std::span(path).last(1), index), Vec3{});
    EXPECT_EQ(index, -1);
}

class Marker final : public Behaviour {};
class Stranger final : public Behaviour {};

TEST(Vec3Math, FindsTheFirstNearestComponent) {
    Scene scene;
    std::vector<Ref<Component>> list;
    EXPECT_FALSE(FindClosest<Marker>({}, list));

    for (const float x : {5.0f, 2.0f, -2.0f}) {
        list.push_back(scene.CreateObject()->AddComponent<Marker>());
        list.back()->GetTransform().SetPosition({x, 0, 0});
    }
    // The second and third are both 2 away, and the earlier one is kept.
    EXPECT_EQ(FindClosest<Marker>({}, list).Get(), list[1].Get());
    EXPECT_THROW(FindClosest<Stranger>({}, list), InvalidCastError);
}

} // namespace
} // namespace VemorLib::Math::Vec3Math
