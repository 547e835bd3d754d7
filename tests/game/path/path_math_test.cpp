/*
 * Walks one small path by distances worked out by hand and compares the walker's whole state after
 * each step. The path runs 3 along x and 4 along z, so it is 7 long. One walker goes through
 * several calls, so each step starts where the last one stopped.
 */
#include "engine/core/errors.h"
#include "game/components/bridge_path.h"
#include "game/path/path_math.h"
#include "support/math_matchers.h"

namespace VemorGame {
namespace {

using Testing::IsNear;

const std::vector<Vec3> corner{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 4}}; // one point is doubled

void ExpectWalker(const PathWalker& walker, int index, float pastIndex, float total,
                  Vec3 position) {
    EXPECT_EQ(walker.currentIdx, index);
    EXPECT_FLOAT_EQ(walker.currentDistanceToIdx, pastIndex);
    EXPECT_FLOAT_EQ(walker.totalDistance, total);
    EXPECT_THAT(walker.currentPosition, IsNear(position));
}

// Walk returns whether the end is reached. Landing on a doubled point moves the index past both
// copies: 2 + 1 = 3 gives index 2, not 1. totalDistance is not cut at the end: 3 + 11 gives 14.
TEST(PathMath, WalksRoundACornerAndStaysAtTheEnd) {
    PathWalker walker = PathMath::GetStartWalker(corner);
    EXPECT_FALSE(PathMath::Walk(corner, walker, 2));
    ExpectWalker(walker, 0, 2, 2, {2, 0, 0});
    EXPECT_FALSE(PathMath::Walk(corner, walker, 1));
    ExpectWalker(walker, 2, 0, 3, {3, 0, 0});
    EXPECT_TRUE(PathMath::Walk(corner, walker, 11));
    ExpectWalker(walker, 3, 0, 14, {3, 0, 4});
    EXPECT_TRUE(PathMath::Walk(corner, walker, 0));
}

// WalkBack returns whether the whole distance could be walked: 7 - 5 leaves 2 and is true, 20 more
// stops at 0 and is false.
TEST(PathMath, WalksBackAndStopsAtTheStart) {
    PathWalker walker = PathMath::GetEndWalker(corner);
    EXPECT_TRUE(PathMath::WalkBack(corner, walker, 0));
    ExpectWalker(walker, 3, 0, 7, {3, 0, 4});
    EXPECT_TRUE(PathMath::WalkBack(corner, walker, 5));
    ExpectWalker(walker, 0, 2, 2, {2, 0, 0});
    EXPECT_FALSE(PathMath::WalkBack(corner, walker, 20));
    ExpectWalker(walker, 0, 0, 0, {0, 0, 0});
}

TEST(PathMath, FindsTheClosestPoint) {
    ExpectWalker(PathMath::GetClosestPointOnPath(corner, {5, 0, 2}), 2, 2, 0, {3, 0, 2});
}

// Samples fall at 2.5 and 5; the next, 7.5, is past the end, so the end itself closes the list.
TEST(PathMath, ResamplingLeavesOutTheStartAndKeepsTheEnd) {
    EXPECT_THAT(PathMath::Resample(corner, 2.5f),
                testing::ElementsAre(IsNear(Vec3(2.5f, 0, 0)), IsNear(Vec3(3, 0, 2)),
                                     IsNear(Vec3(3, 0, 4))));
}

TEST(PathMath, TooFewPointsAreAnIndexError) {
    EXPECT_THROW(PathMath::GetStartWalker({}), IndexError);
    EXPECT_THROW(PathMath::GetClosestPointOnPath(std::span(corner).first(1), {}), IndexError);
    EXPECT_THROW(BridgePath({Vec3{}}), IndexError);
}

// The last point has no segment after it, so it takes the sideways vector of the one before.
TEST(BridgePath, HasASidewaysVectorForEveryPoint) {
    const BridgePath path({{0, 0, 0}, {0, 0, 2}, {3, 0, 2}});
    EXPECT_FLOAT_EQ(path.pathLength, 5);
    EXPECT_THAT(path.rights, testing::ElementsAre(IsNear(Axis::Right), IsNear(-Axis::Forward),
                                                  IsNear(-Axis::Forward)));
}

} // namespace
} // namespace VemorGame
