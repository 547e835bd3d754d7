/*
 * Exercises scenes through callback order, failure logging, cloning, unloading, destruction,
 * reparenting and routines. Small components write to the info log, and the tests compare it with
 * the expected sequence. Frames are driven by hand through RunFrame, and TakeLog empties the log,
 * so a comparison covers just what was logged since the last take.
 */
#include "engine/core/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

/// Logs each callback as "<object> <callback>".
class Probe final : public Behaviour {
public:
    Ref<Transform> inside;
    std::vector<Ref<Object>> others;
    std::function<void()> whenDestroyed;

    // Names the references that the clone test expects to find copied and repointed.
    void Describe(Fields& fields) override {
        fields("inside", inside);
        fields("others", others);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        // Calling an empty std::function would throw, and some tests leave it unset.
        if (whenDestroyed) {
            whenDestroyed();
        }
    }

private:
    void Note(const char* callback) const { Log::Info(Owner().Name() + " " + callback); }
};

// A component that is no Behaviour, used to see where its OnCreate falls among the others.
class Part final : public Component {
    void OnCreate() override { Log::Info("part create"); }
};

class Faulty final : public Behaviour {
    // The Ref is empty, so the arrow throws before SetActive can run.
    void OnFrame() override { Ref<Object>()->SetActive(true); }
};

class Quiet final : public Behaviour {};

class SceneTest : public testing::Test {
protected:
    // Runs the phases in the order that the expected logs rely on. FinishFrame comes last because
    // it carries out a deferred Destroy, whose disable and destroy lines must follow the late one.
    void RunFrame() {
        Time::BeginFrame(0.01f);
        scene.GetScheduler().RunStart();
        scene.GetScheduler().RunFrame();
        scene.GetScheduler().RunRoutines();
        scene.GetScheduler().RunLateFrame();
        scene.FinishFrame();
    }

    std::vector<std::string> TakeLog() { return std::exchange(log.infos, {}); }

    Testing::LogCapture log;
    Scene scene;
};

TEST_F(SceneTest, CallbacksFollowTheLifeOfABehaviour) {
    const Ref<Object> parent = scene.CreateObject("parent");
    parent->SetActive(false);
    const Ref<Object> child = scene.CreateObject("a", parent->GetTransform());
    const Ref<Probe> probe = child->AddComponent<Probe>();
    child->AddComponent<Part>();
    RunFrame();
    // Even OnCreate waits for the whole chain of parents to be active: the child was never
    // switched off itself.
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_FALSE(scene.FindFirst<Probe>());

    parent->SetActive(true);
    RunFrame();
    // Part was added after Probe, yet its OnCreate runs first.
    EXPECT_THAT(TakeLog(),
                ElementsAre("part create", "a create", "a enable", "a start", "a frame", "a late"));

    probe->SetEnabled(false);
    RunFrame();
    probe->SetEnabled(true);
    // Destroy is deferred: the probe still gets its frame and late callbacks, and its handle
    // expires when the frame is finished.
    scene.Destroy(parent);
    EXPECT_TRUE(probe);
    RunFrame();
    // There is no second "a start", because OnStart does not run again when a behaviour is
    // re-enabled.
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "a enable", "a frame", "a late", "a disable",
                                       "a destroy"));
    EXPECT_FALSE(probe);

    // A new object may take over the freed slots, but the old handle must still throw instead of
    // reaching it.
    scene.CreateObject("reuses the slots")->AddComponent<Quiet>();
    EXPECT_THROW(child->Name(), NullReferenceError);
}

TEST_F(SceneTest, AFailureIsLoggedWithItsOriginAndTheFrameGoesOn) {
    // The failing object is created before "b", so the line "b frame" shows that the failure ended
    // one callback and not the frame.
    scene.CreateObject("culprit")->AddComponent<Faulty>();
    scene.CreateObject("b")->AddComponent<Probe>();
    RunFrame();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("null reference: the Object is not set (in Faulty on \"culprit\")"));
    EXPECT_THAT(TakeLog(), testing::Contains("b frame"));
}

TEST_F(SceneTest, ACloneRepointsOnlyTheReferencesIntoTheOriginal) {
    const Ref<Object> outsider = scene.CreateObject("outsider");
    Object& original = scene.CreateDraft("original");
    Object& arm = scene.CreateDraft("arm", original.GetTransform());
    const Ref<Probe> probe = original.AddComponent<Probe>();
    probe->inside = arm.GetTransform();
    // The outsider is not part of the cloned tree and must stay the same in the copy, while the
    // reference to the original must become one to the copy.
    probe->others = {outsider, original};
    EXPECT_THAT(TakeLog(), IsEmpty());

    const Ref<Object> copy = scene.Instantiate(original, Vec3(1, 2, 3), NoRotation);
    const Ref<Probe> probeCopy = copy->GetComponent<Probe>();
    EXPECT_EQ(probeCopy->inside, copy->GetTransform().Find("arm"));
    EXPECT_THAT(probeCopy->inside->Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(probeCopy->others, ElementsAre(outsider, copy));
}

TEST_F(SceneTest, UnloadRunsEveryDestroyCallbackBeforeAnyHandleExpires) {
    const Ref<Object> first = scene.CreateObject("first");
    const Ref<Object> kept = scene.CreateObject("kept");
    scene.KeepAcrossLoads(*kept);
    scene.CreateObject("second")->AddComponent<Probe>()->whenDestroyed = [&] {
        // This would throw on an expired handle, and "late" would then never be created. So the
        // line "late destroy" shows both that the handle still works here and that objects made
        // during the unload are destroyed too.
        first->SetActive(false);
        scene.CreateObject("late")->AddComponent<Probe>();
    };
    scene.Unload();
    EXPECT_THAT(TakeLog(), testing::Contains("late destroy"));
    EXPECT_THAT(scene.Roots(), ElementsAre(kept));
}

TEST_F(SceneTest, ADestroyCallbackMayDestroyItsOwnAncestor) {
    const Ref<Object> parent = scene.CreateObject("parent");
    const Ref<Object> child = scene.CreateObject("child", parent->GetTransform());
    // The parent goes while its child is still being destroyed, and the child's callbacks must not
    // run a second time.
    child->AddComponent<Probe>()->whenDestroyed = [&] { scene.DestroyNow(parent); };
    TakeLog();
    scene.DestroyNow(child);
    EXPECT_THAT(TakeLog(), ElementsAre("child disable", "child destroy"));
    EXPECT_THAT(scene.Roots(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Transform& parent = scene.CreateObject()->GetTransform();
    parent.SetPose({1, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2.0f));
    Transform& child = scene.CreateObject()->GetTransform();
    child.SetPosition({5, 0, 0});

    child.SetParent(parent);
    // The world offset (4, 0, 0) is halved by the parent's scale to (2, 0, 0), and undoing the 90
    // degree turn moves it onto z.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(child.Rotation(), IsNear(NoRotation));
    // The child keeps its world scale of 1 under a parent of scale 2, so the point lands at (5, 0,
    // 0) + (1, 1, 0).
    EXPECT_THAT(TransformPoint(child.LocalToWorld(), {1, 1, 0}), IsNear(Vec3(6, 1, 0)));
    EXPECT_THROW(parent.SetParent(child), InvalidOperationError);
}

Routine Inner(bool fails) {
    Log::Info("inner begins");
    co_await NextFrame{};
    if (fails) {
        throw Error("inner failed");
    }
    Log::Info("inner ends");
}

Routine Outer(bool fails) {
    // A failure of the inner routine comes out of this co_await and skips the rest.
    co_await Inner(fails);
    Log::Info("outer resumes");
    co_await NextFrame{};
    Log::Info("outer ends");
}

TEST_F(SceneTest, RoutinesNestAndStopWithTheirObject) {
    const Ref<Quiet> host = scene.CreateObject()->AddComponent<Quiet>();
    host->StartRoutine(Outer(false));
    scene.GetScheduler().RunRoutines(); // still the frame that it started in
    EXPECT_THAT(TakeLog(), ElementsAre("inner begins"));
    // The outer routine goes on in the same frame in which the inner one ends.
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("inner ends", "outer resumes"));

    // Deactivating the object stops its routines for good, so "outer ends" is not logged after it
    // is active again.
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    RunFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SceneTest, AFailingInnerRoutineEndsTheOuterOne) {
    scene.CreateObject()->AddComponent<Quiet>()->StartRoutine(Outer(true));
    RunFrame();
    // Gives the outer routine a further frame in which it would show up if it had survived.
    RunFrame();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("inner failed")));
    EXPECT_THAT(TakeLog(), ElementsAre("inner begins"));
}

} // namespace
} // namespace Engine
