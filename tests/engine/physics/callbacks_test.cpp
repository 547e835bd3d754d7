/*
 * Checks which contact and trigger callbacks reach an object, in what order and with what data. An
 * Ear on an object writes a line to the log for each callback, the fixture's log capture collects
 * the lines, and HeardAfter steps the world and hands them over. The expected lists are therefore
 * exact: an extra, missing or reordered callback fails the test.
 */
#include "engine/physics/listeners.h"
#include "physics_fixture.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::IsNear;

/// Logs each callback as "<own object> <callback> <other object>".
class Ear final : public Behaviour, public ContactListener, public TriggerListener {
public:
    // Holds the latest beginning only; the end of a contact leaves it as it was.
    Contact lastContact;
    std::function<void(Ref<Collider>)> whenEntered;

    void OnContactBegin(const Contact& contact) override {
        lastContact = contact;
        Note("begin", contact.collider);
    }
    void OnContactEnd(const Contact& contact) override { Note("end", contact.collider); }
    void OnTriggerEnter(Ref<Collider> other) override {
        Note("enter", other);
        // Runs after the note, so the log has the other's name even if the handler destroys it.
        // Calling an empty std::function would throw.
        if (whenEntered) {
            whenEntered(other);
        }
    }
    void OnTriggerExit(Ref<Collider> other) override { Note("exit", other); }

private:
    void Note(const char* callback, Ref<Collider> other) const {
        // A collider that has been destroyed reads as empty and is logged as "?".
        Log::Info(
            fmt::format("{} {} {}", Owner().Name(), callback, other ? other->Owner().Name() : "?"));
    }
};

class PhysicsCallbackTest : public Testing::PhysicsFixture {
protected:
    static Ref<Ear> Listen(Ref<Component> part) { return part->Owner().AddComponent<Ear>(); }

    Ref<BoxCollider> PlaceGate() {
        const auto gate = Place<BoxCollider>("gate", {});
        gate->size = {4, 2, 1};
        gate->SetTrigger(true);
        return gate;
    }

    Ref<CapsuleCollider> PlaceWalker(std::string name, const Vec3& position) {
        const auto walker = Place<CapsuleCollider>(std::move(name), position);
        MakeKinematic(walker);
        return walker;
    }

    std::vector<std::string> HeardAfter(int steps) {
        Step(steps);
        // Takes the lines and empties the log, so each call returns only what its own steps
        // caused.
        return std::exchange(log.infos, {});
    }
};

TEST_F(PhysicsCallbackTest, ABodyFallsRestsAndReportsItsContactToBothSides) {
    const auto floor = PlaceFloor();
    const auto top = Place<SphereCollider>("body", {0, 4, 0});
    const auto foot = Place<BoxCollider>("foot", {0, 3, 0}, top->GetTransform());
    const auto body = MakeDynamic(top);
    const auto floorEar = Listen(floor);
    const auto bodyEar = Listen(top);
    Listen(foot);

    // 25 steps are half a second, as the speed of 9.81 / 2 shows. The body falls about 1.2 by
    // then, and the foot starts 2.5 above the floor.
    EXPECT_THAT(HeardAfter(25), IsEmpty());
    EXPECT_NEAR(body->velocity.y, -9.81f / 2, 0.01f);
    // The foot has no body of its own and belongs to its parent's. Both its own object and the
    // body's object hear of the contact.
    EXPECT_THAT(HeardAfter(100),
                ElementsAre("floor begin foot", "foot begin floor", "body begin floor"));
    EXPECT_THAT(PositionOf(foot), IsNear(Vec3(0, 0.5f, 0), 0.05f));
    // The normal points towards the listener's own side, so the two sides get opposite ones.
    EXPECT_THAT(bodyEar->lastContact.normal, IsNear(Axis::Up, 0.01f));
    EXPECT_THAT(floorEar->lastContact.normal, IsNear(-Axis::Up, 0.01f));
    // The collider that touched is the foot's, though the listener sits on the body.
    EXPECT_EQ(bodyEar->lastContact.ownCollider.Get(), foot.Get());

    scene.DestroyNow(floor->Owner());
    EXPECT_THAT(HeardAfter(25), ElementsAre("foot end ?", "body end ?"));
    EXPECT_LT(PositionOf(foot).y, 0.0f);
}

TEST_F(PhysicsCallbackTest, AKinematicBodyEntersAndLeavesATrigger) {
    const auto gate = PlaceGate();
    const auto walker = PlaceWalker("walker", {});
    Listen(gate);
    Listen(walker);
    // The rows build on each other: a row that expects nothing means that the walker stayed in or
    // out. The gate ends at z 0.5 and the capsule's radius is 0.5, so they meet within 1 of each
    // other. In the fourth row the lower cap's centre is 0.4 above and 0.4 beyond the gate's edge,
    // about 0.57 away, although their bounding boxes still overlap. At scale 0 the walker shrinks
    // to a point.
    const struct {
        Vec3 position;
        float scale;
        std::vector<std::string> heard;
    } moves[] = {
        {{0, 0, -1.1f}, 1, {}},
        {{0, 0, -0.9f}, 1, {"gate enter walker", "walker enter gate"}},
        {{0, 1.9f, 0}, 1, {}},                                          // only its tip is inside
        {{0, 1.9f, 0.9f}, 1, {"gate exit walker", "walker exit gate"}}, // past the edge
        {{0, 0, 0.9f}, 0, {}},
        {{0, 0, 0}, 0, {"gate enter walker", "walker enter gate"}},
    };
    for (const auto& move : moves) {
        walker->GetTransform().SetPosition(move.position);
        walker->GetTransform().SetLocalScale(Vec3(move.scale));
        // The second step shows that a lasting overlap is not reported again.
        EXPECT_EQ(HeardAfter(2), move.heard) << testing::PrintToString(move.position);
    }

    gate->GetTransform().SetPosition({0, -5, 0});
    EXPECT_THAT(HeardAfter(1), ElementsAre("gate exit walker", "walker exit gate"));
}

TEST_F(PhysicsCallbackTest, ATriggerHearsOnlyOfBodiesOnTheLayersThatItMeets) {
    Listen(PlaceGate());
    // Has no body, so the gate must not report it.
    Place<BoxCollider>("scenery", {});
    const auto walker = PlaceWalker("walker", {});
    layers.SetMeeting(0, 5, false);
    walker->Owner().SetLayer(5);
    EXPECT_THAT(HeardAfter(1), IsEmpty());

    walker->Owner().SetLayer(6);
    walker->SetTrigger(true); // now each finds the other
    EXPECT_THAT(HeardAfter(1), ElementsAre("gate enter walker"));
}

TEST_F(PhysicsCallbackTest, CallbacksComeInOrderOfAgeAndMayDestroyOrFail) {
    const auto ear = Listen(PlaceGate());
    const auto passerBy = PlaceWalker("passer-by", {});
    PlaceWalker("a", {});
    const auto b = PlaceWalker("b", {});
    PlaceWalker("c", {});
    scene.DestroyNow(passerBy->Owner()); // moves c to the front of its roster
    ear->whenEntered = [&](Ref<Collider> other) {
        // On the call for a, this destroys b while b's own callback is still to come.
        if (b) {
            scene.DestroyNow(b->Owner());
        }
        // On the second call the other is b, already gone, so this fails. The error is logged
        // under the listener's name and c still gets its turn.
        scene.DestroyNow(other->Owner());
    };

    EXPECT_THAT(HeardAfter(1), ElementsAre("gate enter a", "gate enter ?", "gate enter c"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Ear on \"gate\"")));
    // Each of the three gets one exit, although its collider no longer exists.
    EXPECT_THAT(HeardAfter(2), ElementsAre("gate exit ?", "gate exit ?", "gate exit ?"));
}

} // namespace
} // namespace Engine
