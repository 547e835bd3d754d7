/*
 * Checks the order in which one frame calls a behaviour's hooks and how many fixed steps fit into
 * it. Probe writes a word for each call into the fixture's list, and the tests compare or count
 * those words after driving the runtime.
 */
#include "engine/runtime/runtime.h"

#include "engine/core/frame_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Engine {
namespace {

using testing::ElementsAre;

class Probe final : public Behaviour {
public:
    // Must be set before a hook runs, as the hooks follow it unchecked; the fixture does so in its
    // constructor.
    std::vector<std::string>* calls = nullptr;

    void OnStart() override { calls->push_back("start"); }
    void OnFixedStep() override { calls->push_back("fixed"); }
    void OnFrame() override { calls->push_back("frame"); }
    void OnLateFrame() override { calls->push_back("late"); }
    void OnDestroy() override { calls->push_back("destroy"); }

    Routine Wait() {
        co_await NextFrame{};
        calls->push_back("routine");
    }
};

class RuntimeTest : public Testing::EngineTest {
protected:
    RuntimeTest() : EngineTest(Assets::Temporary) { probe->calls = &calls; }
    // OnDestroy writes into calls, which is destroyed before the base class with its scene.
    // Clearing here lets remaining probes write while the list still exists.
    ~RuntimeTest() override { scene.Clear(); }

    std::vector<std::string> calls;
    Ref<Object> object = scene.CreateObject();
    Ref<Probe> probe = object->AddComponent<Probe>();
};

TEST_F(RuntimeTest, RunsAFrameInOrder) {
    object->AddComponent<Canvas>();
    object->AddComponent<Button>()->clicked.Add([this] {
        calls.push_back("click");
        // The click comes first in the frame, yet the object goes through all its hooks:
        // destruction waits until after the late calls.
        scene.Destroy(object);
    });
    probe->StartRoutine(probe->Wait());
    PointerDown({1, 1});
    PointerUp({1, 1});

    // Fixed steps last 0.02 s, so 0.05 s holds two and leaves 0.01 s over.
    runtime.RunFrame(0.05f);

    EXPECT_THAT(calls, ElementsAre("click", "start", "fixed", "fixed", "frame", "routine", "late",
                                   "destroy"));
}

TEST_F(RuntimeTest, FixedStepsKeepUpWithTimeButNotWithAStall) {
    RunSeconds(10.0f);
    EXPECT_EQ(std::ranges::count(calls, "fixed"), 500);

    calls.clear();
    runtime.RunFrame(3.0f);
    // Three seconds would ask for 150 steps; the frame's time is cut to MaxDelta first, which
    // leaves five.
    EXPECT_EQ(std::ranges::count(calls, "fixed"), 5);
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
}

} // namespace
} // namespace Engine
