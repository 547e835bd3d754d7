/*
 * Runs TweenSystem in a small level and checks timing, order and lifetime of the timelines that
 * builders create. A test chains steps on a TweenFactory, calls Start, and advances in whole
 * ticks; durations are given in ticks so that the expected poses can be worked out by hand.
 * Callbacks write letters into the shared trace, which shows which ones ran and in what order. The
 * later tests let callbacks add, destroy or replace entities while the system is in the middle of
 * its update.
 */
#include "tween/tween_system.h"

#include "bridge/level_fixture.h"
#include "tween/tween_extensions.h"

namespace Vemor::Tween {
namespace {

using Easing::Linear;

struct TweenSystemTest : LevelFixture {
    TweenSystemTest() {
        StartLevel<TweenSystem>();
        entity = Spawn();
        view = ViewOf(entity);
    }

    // Passing false animates in world space, true in local space.
    static TweenFactory Animate(Entity entity) { return TweenExtensions::Tween(entity, false); }

    // The callback holds a pointer to the fixture and appends to its trace when it runs.
    std::function<void(Entity)> Note(char letter) {
        return [this, letter](Entity) { trace += letter; };
    }

    Entity entity;
    Ref<Transform> view;
    std::string trace;
};

TEST_F(TweenSystemTest, EachStepStartsWhenAndWhereTheOneBeforeEnded) {
    const float d = 2 * Tick;
    Animate(entity)
        .Move({2, 0, 0}, d, Linear)
        .Wait(d)
        .JumpTo({2, 0, 4}, {0, 1, 0}, d)
        .Jump({0, 3, 0}, d)
        .MoveTo(d, {0, 0, 0}, Easing::SmoothStart2)
        .Start();
    // Chains started separately on one entity run side by side. Scale goes from 1 to 2 and is then
    // multiplied by (3, 1, 1), which gives (6, 2, 2).
    Animate(entity).ScaleTo(d, Vec3(2.0f), Linear).Scale({3, 1, 1}, d, Linear).Start();
    Animate(entity).RotateTo(d, Euler(90, 0, 0), Linear).Rotate(Euler(0, 90, 0), d, Linear).Start();

    // Two frames for each step: move, wait, jump to z = 4, jump on the spot, and return to the
    // origin. SmoothStart2 squares the time, so halfway back a quarter of the distance is done and
    // x is 1.5.
    const Vec3 path[] = {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0},    {2, 1, 2},
                         {2, 0, 4}, {2, 3, 4}, {2, 0, 4}, {1.5f, 0, 3}, {0, 0, 0}};
    for (const Vec3& expected : path) {
        RunTicks();
        EXPECT_THAT(view->Position(), IsNear(expected)) << "frame " << Time::Frame();
    }
    EXPECT_THAT(view->LocalScale(), IsNear(Vec3(6, 2, 2)));
    EXPECT_THAT(view->Rotation(), IsNear(Euler(90, 90, 0), 1e-3f));
}

TEST_F(TweenSystemTest, TheTimelineEndsOnceItsClockIsPastATrailingWait) {
    // One tick of moving and two of waiting make three. At exactly three ticks the timeline is
    // still there, and the fourth removes it. The null callback must do no harm.
    Animate(entity).Move(Axis::Up, Tick, Linear).AddCallback(nullptr).Wait(2 * Tick).Start();

    RunTicks(3);
    EXPECT_TRUE(entity.HasComponent<TweenComp>());
    RunTicks();
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, AnimatesInWorldOrInLocalSpace) {
    const Ref<Transform> parent = ViewOf(Spawn({10, 0, 0}));
    parent->SetRotation(Euler(0, 90, 0));
    Object& inWorld = *scene.CreateObject("World", parent);
    Object& inLocal = *scene.CreateObject("Local", parent);
    for (Object* object : {&inWorld, &inLocal}) {
        // The parent's quarter turn points its forward along world x. One unit of local z
        // therefore moves the object from x = 10 to 11, while the world move goes to z = 1. The
        // turn has no duration and is complete in the first tick.
        TweenExtensions::Tween(*object, *world, object == &inLocal)
            .Rotate(Euler(90, 0, 0), 0.0f, Linear)
            .Move({0, 0, 2}, 2 * Tick, Linear)
            .Start();
    }

    RunTicks();

    EXPECT_THAT(inWorld.GetTransform().Position(), IsNear(Vec3(10, 0, 1)));
    EXPECT_THAT(inWorld.GetTransform().Forward(), IsNear(Axis::Right));
    EXPECT_THAT(inLocal.GetTransform().Position(), IsNear(Vec3(11, 0, 0)));
    EXPECT_THAT(inLocal.GetTransform().Forward(), IsNear(-Axis::Up));
}

TEST_F(TweenSystemTest, RemovingTheTimelineDropsItsStepsAndResetsItsClock) {
    Animate(entity)
        .Move({8, 0, 0}, 8 * Tick, Linear)
        .AddCallback(Note('a'))
        .DestroyEntity()
        .Start();
    RunTicks(2);

    entity.RemoveComponent<TweenComp>();
    // Two ticks of the old move have brought x to 2. The new move begins there with a clock at
    // zero, so one tick gives y = 1; a clock carried over would already have finished it.
    Animate(entity).Move({0, 2, 0}, 2 * Tick, Linear).Start();
    RunTicks();
    EXPECT_THAT(view->Position(), IsNear(Vec3(2, 1, 0)));

    // Runs past the eighth tick, when the dropped callback and the destruction would have been
    // due.
    RunTicks(10);
    EXPECT_TRUE(entity.IsAlive());
    EXPECT_EQ(trace, "");
}

TEST_F(TweenSystemTest, StepsThatStartTogetherKeepTheirBuildingOrder) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    TweenFactory builder = Animate(entity);
    // All of these share one start time, so a sort that does not keep equal elements in order
    // would show in the trace.
    for (const char letter : letters) {
        builder.AddCallback(Note(letter));
    }
    // The '!' stands behind the destruction and must not be heard.
    builder.Move(Axis::Up, 0.0f, Linear).DestroyEntity().AddCallback(Note('!')).Start();

    RunTicks();

    EXPECT_EQ(trace, letters);
    EXPECT_FALSE(entity.IsAlive());
}

TEST_F(TweenSystemTest, ALateBuilderJoinsTheRunningClockWithoutRepeatingOrLosingAStep) {
    Animate(entity).Wait(Tick).AddCallback(Note('a')).Wait(4 * Tick).AddCallback(Note('z')).Start();
    RunTicks(2);

    // The new steps count from the start of the running timeline, not from now. The callback is
    // already overdue and still runs once, and after the third tick the move is three quarters
    // done, at x = 3.
    Animate(entity).AddCallback(Note('b')).Move({4, 0, 0}, 4 * Tick, Linear).Start();
    RunTicks();
    EXPECT_THAT(view->Position(), IsNear(Vec3(3, 0, 0)));

    RunTicks(5);
    EXPECT_EQ(trace, "abz");
}

TEST_F(TweenSystemTest, ABuilderStartedByTheLastCallbackIsNotLost) {
    // Start is called while the timeline is running its last step, so the timeline must notice the
    // addition before it is removed.
    const auto encore = [&](Entity self) { Animate(self).AddCallback(Note('a')).Start(); };
    Animate(entity).AddCallback(encore).Start();

    RunTicks(2);

    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, AnUnboundObjectKeepsItsFinalPose) {
    // The move ends between two ticks, and the second tick would overshoot it. The exact
    // comparison below requires the end pose to be written before the view is let go.
    Animate(entity).Move(Axis::Up, 1.5f * Tick, Linear).UnbindEntity().Start();

    RunTicks(3);

    EXPECT_FALSE(entity.IsAlive());
    EXPECT_EQ(view->Position(), Axis::Up);
}

TEST_F(TweenSystemTest, ACallbackMayStartEnoughTweensToMoveEveryTimeline) {
    std::vector<Entity> crowd(200);
    const auto startCrowd = [&](Entity) {
        // Adding 200 timelines can make their storage grow and move, including the one whose
        // callback is running. Its own move must still advance in the same tick.
        for (Entity& each : crowd) {
            Animate(each = Spawn()).Move(Axis::Up, Tick, Linear).Start();
        }
    };
    Animate(entity).AddCallback(startCrowd).Move({2, 0, 0}, 2 * Tick, Linear).Start();

    RunTicks();
    EXPECT_THAT(view->Position(), IsNear(Axis::Right));
    RunTicks();
    EXPECT_THAT(ViewOf(crowd.back())->Position(), IsNear(Axis::Up));
}

TEST_F(TweenSystemTest, ACallbackMayDestroyItsOwnAndALaterEntityWhoseSlotsAreThenReused) {
    const Entity victim = Spawn();
    Entity heir;
    // Forty characters do not fit the usual small string buffer, so farewell lives on the heap. It
    // is read after the entity has been destroyed, so the callback must outlive its own timeline.
    const auto purge = [&, farewell = std::string(40, 'x')](Entity self) {
        self.Destroy();
        victim.Destroy();
        Animate(heir = Spawn()).Move({4, 0, 0}, 4 * Tick, Linear).Start();
        trace = farewell;
    };
    Animate(entity).AddCallback(purge).Start();
    // Started second, so that its turn comes after the purge; the '!' must then not run, even if
    // the new entity has taken over a slot.
    Animate(victim).AddCallback(Note('!')).Start();

    RunTicks(2);

    EXPECT_EQ(trace, std::string(40, 'x'));
    EXPECT_THAT(ViewOf(heir)->Position(), IsNear(Axis::Right));
}

TEST_F(TweenSystemTest, AnEntityThatGaveUpItsPooledViewDoesNotMoveTheNextUser) {
    const Template prefab = MakeTemplate();
    // Destroying the entity and removing its transform both hand the view back to the pool, from
    // which the heir may take it within the same callback. The old timeline must not write its
    // pose afterwards, or the heir would leave (9, 9, 9).
    for (const auto giveUp : {&Entity::Destroy, &Entity::RemoveComponent<TransformComp>}) {
        Entity heir;
        const auto handOn = [&](Entity self) {
            (self.*giveUp)();
            heir = GameObjectEntity::CreateEntityPooled(*world, prefab, {9, 9, 9}, NoRotation);
        };
        Animate(GameObjectEntity::CreateEntityPooled(*world, prefab)).AddCallback(handOn).Start();
        RunTicks();
        EXPECT_EQ(ViewOf(heir)->Position(), Vec3(9, 9, 9));
    }
}

TEST_F(TweenSystemTest, ATimelineWhoseViewWentAheadOfItsEntityHoldsUpNoOther) {
    const Entity inWorld = Spawn();
    const Entity inLocal = Spawn();
    Animate(entity).Move(Axis::Up, 2 * Tick, Linear).Start();
    Animate(inWorld).Move(Axis::Up, 2 * Tick, Linear).Start();
    TweenExtensions::Tween(inLocal, true).Move(Axis::Up, 2 * Tick, Linear).Start();
    // Destroys the object but not the entity, so this timeline stays behind without a view. It was
    // started first, ahead of the two that must still finish.
    scene.DestroyNow(view->Owner());

    RunTicks(3);

    for (const Entity moved : {inWorld, inLocal}) {
        EXPECT_THAT(ViewOf(moved)->Position(), IsNear(Axis::Up));
        EXPECT_FALSE(moved.HasComponent<TweenComp>());
    }
    EXPECT_TRUE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, AStepWithoutACurveFailsWhenItRunsAndLeavesTheSystemWorking) {
    // The empty curve fails when the step is run, not when it is built. One error is logged over
    // two frames, and the second move still builds on the first one's offset, hence (1, 1, 0).
    Animate(entity).Move(Axis::Up, 0.0f, {}).Move(Axis::Right, 2 * Tick, Linear).Start();

    RunTicks(2);

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("EasingFunction")));
    EXPECT_THAT(view->Position(), IsNear(Vec3(1, 1, 0)));
}

TEST_F(TweenSystemTest, ABuilderThatIsSpentOrOutlivesItsWorldCannotStart) {
    TweenFactory spent = Animate(entity);
    // Start uses the builder up, even one without steps.
    spent.Start();
    EXPECT_THROW(spent.Start(), NullReferenceError);

    TweenFactory orphan = Animate(entity);
    scene.Unload();
    RunTicks();
    EXPECT_THROW(orphan.Start(), NullReferenceError);
}

} // namespace

} // namespace Vemor::Tween
