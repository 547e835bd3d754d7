/*
 * Checks ray casts, sphere casts and overlap checks against colliders at known places. No test
 * takes a simulation step, so the queries must pick up poses, scales, layers and activity straight
 * from the scene. Expected distances follow from the default collider sizes.
 */
#include "physics_fixture.h"

namespace Engine {
namespace {

using Testing::IsNear;
using PhysicsQueryTest = Testing::PhysicsFixture;

constexpr LayerMask All = LayerMask::All();
constexpr float Tolerance = 0.01f;

TEST_F(PhysicsQueryTest, CastsAndOverlapsFollowTheOutlineOfEachShape) {
    // Each is 1 wide and deep; the upright ones are 2 high. Rays run along z at an offset.
    const Ref<Collider> box = Place<BoxCollider>("box", {0, 0, 50});
    const Ref<Collider> sphere = Place<SphereCollider>("sphere", {10, 0, 50});
    const Ref<Collider> capsule = Place<CapsuleCollider>("capsule", {20, 0, 50});
    const Ref<Collider> cylinder = Place<CylinderCollider>("cylinder", {30, 0, 50});
    // An empty distance stands for a miss. The box row at offset 0.7 passes 0.2 beside the box
    // with a radius of 0.25, so it touches the edge sqrt(0.25^2 - 0.2^2) = 0.15 before the front
    // face: 49.5 - 0.15 = 49.35. The sphere row at 0.3 meets the surface sqrt(0.5^2 - 0.3^2) = 0.4
    // before the centre, at 49.6.
    const struct {
        Ref<Collider> target;
        Vec2 offset;
        float radius;
        std::optional<float> distance;
    } cases[] = {
        {box, {0.45f, 0.45f}, 0.0f, 49.5f},     {box, {0.55f, 0.0f}, 0.0f, {}},
        {box, {0.7f, 0.0f}, 0.25f, 49.35f},     {sphere, {0.3f, 0.0f}, 0.0f, 49.6f},
        {sphere, {0.45f, 0.45f}, 0.0f, {}},     {sphere, {0.0f, 0.0f}, 0.25f, 49.25f},
        {capsule, {0.0f, 0.8f}, 0.0f, 49.6f},   {capsule, {0.45f, 0.95f}, 0.0f, {}},
        {cylinder, {0.3f, 0.95f}, 0.0f, 49.6f}, {cylinder, {0.0f, 0.0f}, 0.25f, 49.25f},
        {cylinder, {0.8f, 0.0f}, 0.25f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target->Owner().Name() + testing::PrintToString(c.offset));
        // The direction has length 3, yet distances are expected in world units and not in
        // multiples of it.
        const Ray ray{{PositionOf(c.target).x + c.offset.x, c.offset.y, 0}, {0, 0, 3}};
        const auto hit = physics.SphereCast(ray, c.radius, 100.0f, All);
        // Must stop here on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        // The same sphere set down level with the target's centre overlaps it exactly when the
        // cast hits.
        EXPECT_EQ(physics.CheckSphere(ray.origin + Vec3(0, 0, 50), c.radius, All), hit.has_value());
        if (hit) {
            EXPECT_EQ(hit->collider, c.target);
            EXPECT_NEAR(hit->distance, *c.distance, 2 * Tolerance);
            // A reach just short of the surface finds nothing.
            EXPECT_FALSE(physics.SphereCast(ray, c.radius, *c.distance - 0.05f, All));
        }
    }
}

TEST_F(PhysicsQueryTest, ACastGivesTheNearestHitOutsideItsStart) {
    Place<BoxCollider>("far", {0, 0, 9});
    const auto near = Place<BoxCollider>("near", {0, 0, 5});
    // The ray starts inside this one, which must not count as a hit.
    Place<CylinderCollider>("around the start", {0, 0, 0});
    Place<BoxCollider>("behind", {0, 0, -2});
    // Triggers are found like other colliders.
    near->SetTrigger(true);

    const auto hit = physics.RayCast({{}, Axis::Forward}, INFINITY, All);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), near.Get());
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 4.5f), Tolerance));
    EXPECT_THAT(hit->normal, IsNear(-Axis::Forward, Tolerance));
    // A ray without a direction hits nothing, even 0.1 in front of a box.
    EXPECT_FALSE(physics.RayCast({{0, 0, 4.4f}, {}}, 10.0f, All));
}

TEST_F(PhysicsQueryTest, QueriesSeePosesLayersAndActivityWithoutAStep) {
    const Ref<Object> tower = scene.CreateObject("tower");
    const auto wall = Place<BoxCollider>("wall", {}, tower->GetTransform());
    wall->center = {0, 0, 1};
    const auto isThere = [&](LayerMask mask) {
        return physics.CheckSphere({13.9f, 0, 0}, 0.2f, mask);
    };
    tower->GetTransform().SetPose({10, 0, 0}, Euler(0, 90, 0));
    EXPECT_FALSE(isThere(All));
    // The turn points the tower's z along x, so the wall spans x 10.5 to 11.5 at first. Stretched
    // by 2.5 it spans 11.25 to 13.75 and reaches the test sphere, which begins at 13.7.
    tower->GetTransform().SetLocalScale({1, 1, 2.5f});
    EXPECT_TRUE(isThere(All));

    wall->Owner().SetLayer(3);
    EXPECT_FALSE(isThere({1u << 0}));
    EXPECT_TRUE(isThere({1u << 3}));

    // Scale 0 shrinks the wall to a point at the tower's position. A ray 0.1 beside it misses,
    // while a sphere around it still overlaps.
    tower->GetTransform().SetLocalScale({});
    EXPECT_FALSE(physics.RayCast({{10.1f, 5, 0}, -Axis::Up}, 10.0f, All));
    EXPECT_TRUE(physics.CheckSphere({10, 0, 0}, 0.2f, All));
    // The wall is switched off through its parent.
    tower->SetActive(false);
    EXPECT_FALSE(physics.CheckSphere({10, 0, 0}, 0.2f, All));
}

} // namespace
} // namespace Engine
