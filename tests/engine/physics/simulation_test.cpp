/*
 * Runs bodies and joints through many steps and checks where they end up. The expected numbers
 * rest on a step of 0.02 seconds, so 50 steps make one second. The limb tests hang bones from a
 * kinematic body with AddLimb and then let gravity, limits or drives act on them. Tolerances are
 * wide where contacts and joints settle, and tight where plain arithmetic gives the answer.
 */
#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace Engine {
namespace {

using Testing::IsNear;

class SimulationTest : public Testing::PhysicsFixture {
protected:
    /// A bone that reaches one unit along x from its pivot, jointed to its parent.
    template <class JointType>
    Ref<JointType> AddLimb(Ref<RigidBody> parent, const Vec3& pivot,
                           const Quat& rest = NoRotation) {
        const auto box = Place<BoxCollider>("limb", pivot, parent->GetTransform());
        // Turns the limb about its pivot, which stays where it was placed.
        box->GetTransform().SetLocalRotation(rest);
        // Half the length along x, so the box starts at the pivot and ends one unit away.
        box->center = {0.5f, 0, 0};
        box->size = {1, 0.3f, 0.3f};
        MakeDynamic(box);
        const auto joint = box->Owner().AddComponent<JointType>();
        joint->connectedBody = parent;
        return joint;
    }

    // The default sphere has radius 0.5, so a limb pivoted at x 0.5 hangs from its surface.
    Ref<RigidBody> AddHips() { return MakeKinematic(Place<SphereCollider>("hips", {0, 5, 0})); }

    static Ref<RigidBody> BodyOf(Ref<Joint> joint) {
        return joint->Owner().GetComponent<RigidBody>();
    }
};

TEST_F(SimulationTest, ForceModesAndDrag) {
    // The speed that a push of 10 gives a mass of 4. Force: 10 / 4 * 0.02 = 0.05. Acceleration
    // ignores the mass: 10 * 0.02 = 0.2. Impulse ignores the step: 10 / 4 = 2.5. VelocityChange
    // ignores both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& [mode, speed] : cases) {
        const auto body = MakeKinematic(Place<SphereCollider>("ball", {}));
        body->mass = 4.0f;
        body->useGravity = false;
        // A push on a kinematic body must be dropped and not saved up, or the ball would leave
        // along y once it is released.
        body->AddForce({0, 99, 0}, mode);
        body->SetKinematic(false);
        body->AddForce({10, 0, 0}, mode);
        // The velocity changes at once, before a step is taken.
        EXPECT_THAT(body->velocity, IsNear(Vec3(speed, 0, 0)));
        Step(50);
        EXPECT_THAT(PositionOf(body), IsNear(Vec3(speed, 0, 0)));
        body->drag = 1.0f;
        Step(50);
        // Drag of 1 over one second leaves about 1/e of the speed.
        EXPECT_NEAR(body->velocity.x / speed, std::exp(-1.0f), 0.01f);
        // The next ball starts at the same place, so this one has to go.
        scene.DestroyNow(body->Owner());
    }
}

TEST_F(SimulationTest, APushSpinsABodyAboutItsCentreOfMass) {
    const auto ball = Place<SphereCollider>("ball", {7, 0, 0});
    ball->center = {0, 2, 0};
    const auto body = MakeDynamic(ball);
    // The collider's centre, and so the centre of mass, is at (7, 2, 0). A push through it causes
    // no spin.
    body->AddForceAtPosition(Axis::Forward, {7, 2, 0}, ForceMode::Impulse);
    Step();
    EXPECT_THAT(body->angularVelocity, IsNear(Vec3{}));
    // Now 0.5 above the centre of mass. The spin is 0.5 divided by the sphere's inertia 0.4 * 1 *
    // 0.5^2 = 0.1, which is 5. The position is read again because the ball has moved.
    body->AddForceAtPosition(Axis::Forward, PositionOf(body) + Vec3(0, 2.5f, 0),
                             ForceMode::Impulse);
    Step();
    EXPECT_THAT(body->angularVelocity, IsNear(Vec3(5, 0, 0), 0.01f));
}

TEST_F(SimulationTest, AKinematicBodyPushesOnlyWhatItsLayerMeets) {
    PlaceFloor();
    const auto blade = Place<BoxCollider>("blade", {0, 0.5f, 0});
    blade->size = {1, 1, 10};
    blade->Owner().SetLayer(1);
    MakeKinematic(blade);
    const auto crate = MakeDynamic(Place<BoxCollider>("crate", {2, 0.5f, 2}));
    const auto ghost = MakeDynamic(Place<BoxCollider>("ghost", {2, 0.5f, -2}));
    ghost->Owner().SetLayer(2);
    layers.SetMeeting(1, 2, false);

    for (int i = 1; i <= 100; ++i) {
        // 0.04 a step is 2 units a second. The blade stops at x 4 with its face at 4.5, which
        // leaves the centre of the crate at 5 and its speed at 2.
        blade->GetTransform().SetPosition({0.04f * static_cast<float>(i), 0.5f, 0});
        Step();
    }
    EXPECT_THAT(PositionOf(crate), IsNear(Vec3(5, 0.5f, 2), 0.1f));
    EXPECT_NEAR(crate->velocity.x, 2.0f, 0.1f);
    EXPECT_THAT(PositionOf(ghost), IsNear(Vec3(2, 0.5f, -2), 0.05f));
}

TEST_F(SimulationTest, ANestedRagdollFallsInOnePieceOnceItIsReleased) {
    PlaceFloor();
    const auto hips = AddHips();
    const auto upper = AddLimb<CharacterJoint>(hips, {0.5f, 5, 0});
    const auto lower = AddLimb<CharacterJoint>(BodyOf(upper), {1.5f, 5, 0});
    // Releasing children first means that for a moment a loose limb hangs under a parent that is
    // still held.
    const std::array bodies{BodyOf(lower), BodyOf(upper), hips}; // children first
    for (const auto body : bodies) {
        body->SetKinematic(true);
    }
    Step(10);
    EXPECT_THAT(PositionOf(lower), IsNear(Vec3(1.5f, 5, 0)));

    for (const auto body : bodies) {
        body->SetKinematic(false);
    }
    for (int i = 0; i < 200; ++i) {
        Step();
        // The pivot of the lower limb lies one unit along the upper one. Checking at each step
        // catches a joint that comes apart during the fall and closes again later.
        ASSERT_THAT(lower->GetTransform().LocalPosition(), IsNear(Axis::Right, 0.1f)) << i;
    }
    EXPECT_NEAR(PositionOf(hips).y, 0.5f, 0.05f);
    // A limb 0.3 thick may come to rest flat or leaning on something, hence the wide margin.
    EXPECT_NEAR(PositionOf(lower).y, 0.3f, 0.2f);
}

TEST_F(SimulationTest, ACharacterJointKeepsItsLimitAndProjectsATornLimb) {
    const auto hips = AddHips();
    const auto limb = AddLimb<CharacterJoint>(hips, {0.5f, 5, 0});
    // Without a parent the joint alone holds the limb, and its rotation is not affected by the
    // hips' transform.
    limb->GetTransform().SetParent(nullptr);
    limb->twistAxis = Axis::Right;
    limb->swingLimit = 30.0f;
    Step(150);
    // Gravity swings the limb down about z, across the twist axis, until the limit of 30 stops it.
    EXPECT_THAT(limb->GetTransform().Rotation(), IsNear(Euler(0, 0, -30), 0.05f));

    limb->enableProjection = true;
    // Tears the joint apart by 4 units, which projection must close within a single step.
    hips->GetTransform().SetPosition({0, 9, 0});
    Step();
    EXPECT_THAT(PositionOf(limb), IsNear(Vec3(0.5f, 9, 0), 0.06f));
}

TEST_F(SimulationTest, AFixedJointCarriesItsBodyUntilTheCarrierGoes) {
    const auto carrier = scene.CreateObject("no collider")->AddComponent<RigidBody>();
    carrier->SetKinematic(true);
    const auto load = AddLimb<FixedJoint>(carrier, {1, 0, 0});
    load->GetTransform().SetParent(nullptr);
    for (int i = 0; i <= 90; ++i) {
        const auto t = static_cast<float>(i);
        // Climbs to 3 while turning through 90 degrees. The turn takes the load's offset from (1,
        // 0, 0) to (0, 0, -1).
        carrier->GetTransform().SetPose({0, t / 30, 0}, Euler(0, t, 0));
        Step();
    }
    Step(30);
    EXPECT_THAT(PositionOf(load), IsNear(Vec3(0, 3, -1), 0.02f));
    EXPECT_THAT(load->GetTransform().Rotation(), IsNear(Euler(0, 90, 0), 0.02f));

    scene.DestroyNow(carrier->Owner());
    Step(50);
    // One second of free fall is about 5 units, from 3 down to -2.
    EXPECT_THAT(PositionOf(load), IsNear(Vec3(0, -2, -1), 0.1f));
}

TEST_F(SimulationTest, DrivenJointsReachTheirTargetsAgainstGravityIfStrongEnough) {
    const auto hips = AddHips();
    hips->GetTransform().SetRotation(Euler(0, 40, 0));
    // Keeps the limbs from colliding with each other or the hips in extreme poses.
    layers.SetMeeting(0, 0, false);
    const Quat rest = Euler(20, 0, 35);
    const auto upper = AddLimb<ConfigurableJoint>(hips, {0.5f, 5, 0}, rest);
    const auto lower = AddLimb<ConfigurableJoint>(
        BodyOf(upper), upper->GetTransform().TransformPoint(Axis::Right), rest);

    for (const Quat wanted : {Euler(0, 0, 60), rest * Euler(0, 90, 0), Euler(-70, 150, 10)}) {
        for (const auto joint : {upper, lower}) {
            joint->angularXDrive = joint->angularYZDrive = {1000.0f, 50.0f};
            // The target is counted from the rest pose and is the inverse of the turn away from
            // it. For the second pose, rest and a further 90 about y, it comes to -90 about y.
            joint->targetRotation = Inverse(wanted) * rest;
        }
        Step(150);
        EXPECT_THAT(upper->GetTransform().LocalRotation(), IsNear(wanted, 0.05f));
        EXPECT_THAT(lower->GetTransform().LocalRotation(), IsNear(wanted, 0.05f));
    }

    // Only the upper joint is weakened. It bears the weight of both limbs and can no longer hold
    // them up, so they sink.
    upper->angularXDrive.maximumForce = upper->angularYZDrive.maximumForce = 0.5f;
    BodyOf(upper)->drag = BodyOf(lower)->drag = 2.0f;
    Step(300);
    EXPECT_LT(PositionOf(lower).y, 4.5f);
}

} // namespace
} // namespace Engine
