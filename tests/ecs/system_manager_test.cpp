/*
 * Checks how a SystemManager drives its systems: the order of passes, disabled groups, the filling
 * of injected fields, delayed calls and one-frame events. Probe systems append to one shared
 * string, and Frame clears it, advances the clock by Delta and runs one Update, so an expected
 * string reads as the order of calls. The injection tests instead add systems that hold a single
 * Injected field and read that field after Awake.
 */
#include "ecs/system_manager.h"

#include "ecs/sample_components.h"
#include "ecs/system.h"
#include "engine/core/frame_time.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace Vemor::Ecs {
namespace {

/// Writes its name and each callback that it gets into a shared trace.
struct Probe final : System {
    std::string& trace;
    std::string name;
    std::function<void()> onUpdate = [] {};

    Probe(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void Awake() override { trace += name + ".awake "; }
    void Start() override { trace += name + ".start "; }
    void FixedUpdate() override { trace += name + ".fixed "; }
    void LateUpdate() override { trace += name + ".late "; }
    void OnDestroy() override { trace += name + ".destroy "; }
    void Update() override {
        // The name goes in first, so whatever onUpdate adds to the trace follows it.
        trace += name + " ";
        onUpdate();
    }
};

template <class T>
struct Needs final : System {
    Injected<T> field{this};
};

class SystemManagerTest : public testing::Test {
protected:
    static constexpr float Delta = 0.0625f; // exact in binary, so timers reach exactly zero

    Probe& AddProbe(std::string name, int group = 0) {
        return manager.AddSystem(std::make_unique<Probe>(trace, std::move(name)), group);
    }

    template <class T>
    Injected<T>& AddField() {
        return manager.AddSystem<Needs<T>>(0).field;
    }

    std::function<void()> Note(std::string text) {
        return [this, text] { trace += text + " "; };
    }

    /// The trace of one Update.
    std::string Frame() {
        trace.clear();
        // The clock has to move before Update, because the timers of delayed calls count down by
        // this frame's time.
        Engine::Time::BeginFrame(Delta);
        manager.Update();
        return trace;
    }

    // Declared before the world and the manager, so it is destroyed after them and the probes'
    // references to it stay valid throughout.
    std::string trace;
    World world;
    SystemManager manager{world};
};

TEST_F(SystemManagerTest, PassesRunInOrderAndOnlyDestructionReachesInactiveSystems) {
    AddProbe("a");
    AddProbe("off", 1);
    AddProbe("b");
    manager.DisableSystems(1);
    manager.Awake();
    manager.Start();
    manager.FixedUpdate();
    manager.Update();
    manager.LateUpdate();
    // Group 1 is still disabled here, yet "off" gets its OnDestroy, in the order in which the
    // systems were added.
    world.Destroy();
    EXPECT_EQ(trace, "a.awake b.awake a.start b.start a.fixed b.fixed a b a.late b.late "
                     "a.destroy off.destroy b.destroy ");
}

TEST_F(SystemManagerTest, AddingASystemDuringAPassEndsThePass) {
    // The exception comes after this update and before b's, which is why the trace stops at "a ".
    AddProbe("a").onUpdate = [&] { AddProbe("new"); };
    AddProbe("b");
    EXPECT_THROW(Frame(), Engine::InvalidOperationError);
    EXPECT_EQ(trace, "a ");
}

TEST_F(SystemManagerTest, EitherOfManagerAndWorldMayGoFirst) {
    // The temporary manager is gone by the end of this statement, so destroying the world
    // afterwards must not reach its probe.
    SystemManager(world).AddSystem(std::make_unique<Probe>(trace, "gone"), 0);
    world.Destroy();
    EXPECT_EQ(trace, "");

    auto shortLived = std::make_unique<World>();
    SystemManager survivor(*shortLived);
    shortLived.reset();
    EXPECT_THROW(survivor.Update(), Engine::NullReferenceError);
    EXPECT_THROW(survivor.LateUpdate(), Engine::NullReferenceError);
}

TEST_F(SystemManagerTest, EveryFilterExistsBeforeAnySystemWakes) {
    struct Spawner final : System {
        void Awake() override { world->NewEntity().AddComponent<A>(); }
    };
    // Spawner is added first and wakes in an enabled group, while the filter fields belong to
    // later, disabled systems. They still share one filter that counts its entity.
    manager.AddSystem<Spawner>(1);
    auto& first = AddField<Filter<A>>();
    auto& second = AddField<Filter<A>>();
    auto& untyped = AddField<FilterBase>();
    manager.DisableSystems(0);
    manager.Awake();

    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->NumberOfEntities(), 1);
    EXPECT_THROW(*untyped, Engine::NullReferenceError);
}

TEST_F(SystemManagerTest, AFieldGetsTheFirstObjectWhoseRegisteredTypeFits) {
    struct Settings : A, B {};
    struct Derived : Settings {};
    Derived derived;
    B later;
    C preset;
    D overwritten;
    auto& exact = AddField<Settings>();
    auto& base = AddField<B>();
    auto& tooDerived = AddField<Derived>();
    auto& unmatched = AddField<C>() = &preset;
    auto& nulled = AddField<D>() = &overwritten;

    // The type given here decides the match, not the object's own type. Fields of type Settings
    // and B accept it, while the Derived field stays empty although the object is a Derived. It
    // also beats "later" for the B field, having been injected first.
    manager.Inject<Settings>(derived);
    manager.Inject(later);
    // An injected null counts as a match and clears the field, whereas the C field, for which
    // nothing was injected, keeps its preset.
    manager.Inject<D>(nullptr);
    EXPECT_THROW(manager.Inject<Settings>(nullptr), Engine::DuplicateKeyError);
    manager.Awake();

    EXPECT_EQ(exact.Get(), &derived);
    EXPECT_EQ(base.Get(), static_cast<B*>(&derived));
    EXPECT_FALSE(tooDerived);
    EXPECT_EQ(unmatched.Get(), &preset);
    EXPECT_FALSE(nulled);
}

TEST_F(SystemManagerTest, AFieldExpiresWithItsTrackedObject) {
    struct Mortal : Engine::Tracked, A {};
    auto mortal = std::make_unique<Mortal>();
    auto& field = AddField<A>();
    manager.Inject(Engine::Ref<Mortal>(*mortal));
    manager.Awake();
    EXPECT_EQ(field.Get(), mortal.get());

    // The field is declared as a plain A, but it was filled from a Ref, so it throws once the
    // object is gone.
    mortal.reset();
    EXPECT_THROW(*field, Engine::NullReferenceError);
}

TEST_F(SystemManagerTest, DelayedCallsFireWhileInactiveAndMayWakeTheirSystem) {
    Probe& probe = AddProbe("a");
    manager.DisableSystems(0);
    probe.CallLater(Delta, Note("first"));
    probe.CallLater(Delta, Note("second"));
    probe.CallLater(2 * Delta, [&] { manager.EnableSystems(0); });
    probe.CallLater(0.0f, Note("last"));

    // This order arises when the last call in the array takes the place of one that fired and is
    // looked at next: "first" goes, "last" moves into its slot and fires, then comes "second". On
    // the second frame the 2 * Delta timer runs out before the update check, so the system it
    // enables updates at once.
    EXPECT_EQ(Frame(), "first last second ");
    EXPECT_EQ(Frame(), "a ");
}

TEST_F(SystemManagerTest, ACallQueuedInAnUpdateFiresAtTheNextTickOfItsSystem) {
    Probe& early = AddProbe("a");
    Probe& late = AddProbe("b");
    early.onUpdate = [&] {
        // This system's delayed calls have already been handled in this pass, so "own" waits a
        // frame. System b's turn is still to come, so "other" fires in the same frame, just before
        // b.
        early.CallLater(0.0f, Note("own"));
        late.CallLater(0.0f, Note("other"));
    };
    EXPECT_EQ(Frame(), "a other b ");
    EXPECT_EQ(Frame(), "own a other b ");
}

TEST_F(SystemManagerTest, ADelayedCallSurvivesGrowingItsOwnArray) {
    Probe& probe = AddProbe("a");
    int fired = 0;
    // Small enough for its captures to live inside the array.
    probe.CallLater(0.0f, [&probe, &fired] {
        // A hundred additions force the array to move while this callable runs, so it must not be
        // executed from the array's own memory. The new calls are also counted down within the
        // same tick, which is why one frame fires them all.
        for (int i = 0; i < 100; ++i) {
            probe.CallLater(Delta, [&fired] { ++fired; });
        }
    });
    Frame();
    EXPECT_EQ(fired, 100);
    EXPECT_EQ(probe.callLaterActions.numberOfItems, 0);
}

TEST_F(SystemManagerTest, ADelayedCallThatThrowsEndsThePassAndIsTriedAgain) {
    // The counter lives inside the callable, so the second try succeeds only if the same callable,
    // with its changed state, is kept after the throw.
    AddProbe("a").CallLater(0.0f, [this, attempts = 0]() mutable {
        trace += "call ";
        if (++attempts == 1) {
            throw std::domain_error("not yet");
        }
    });
    EXPECT_THROW(Frame(), std::domain_error);
    EXPECT_EQ(trace, "call ");
    EXPECT_EQ(Frame(), "call a ");
    EXPECT_EQ(Frame(), "a ");
}

TEST_F(SystemManagerTest, AnEventLastsForExactlyTheNextUpdate) {
    const auto& events = world.GetFilter<Filter<A>>();
    // Sending alone shows nothing to the filter: the event appears with the next Update and is
    // gone after the one that follows.
    AddProbe("a").SendEvent(A{7});
    EXPECT_TRUE(events.IsEmpty());

    Frame();
    ASSERT_EQ(events.NumberOfEntities(), 1);
    EXPECT_EQ(events.Get1(0).value, 7);
    Frame();
    EXPECT_TRUE(events.IsEmpty());
}

} // namespace
} // namespace Vemor::Ecs
