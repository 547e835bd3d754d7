/*
 * Sets up the engine for a test, feeds it input and advances it frame by frame. Input is only
 * posted here, so a test sees its effect after running a frame.
 */
#include "support/engine_test.h"

#include "engine/device/data_folder.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"

#include <cmath>

namespace Testing {

using namespace Engine;

EngineTest::EngineTest(Assets assets)
    : runtime(assets == Assets::Project ? FindAssetFolder() : tempAssets.Path()) {
    DataFolder::Set(dataFolder.Path());
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    scene.Clear(); // while a destroy callback that saves still has somewhere to write
    // The setting is global and the folder is about to be removed, so no later code may be left
    // pointing at it.
    DataFolder::Set({});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runtime.RunFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounding rather than truncating keeps float error from losing a frame: 0.1 s is 6 frames,
    // even if the division gives 5.9999.
    RunFrames(static_cast<int>(std::lround(seconds / Runtime::SteadyDelta)));
}

void EngineTest::PointerDown(Vec2 position, int fingerId) {
    Input::Current().Post(PointerEvent{PointerEvent::Action::Down, position, fingerId});
}

void EngineTest::PointerMove(Vec2 position, int fingerId) {
    Input::Current().Post(PointerEvent{PointerEvent::Action::Move, position, fingerId});
}

void EngineTest::PointerUp(Vec2 position, int fingerId) {
    Input::Current().Post(PointerEvent{PointerEvent::Action::Up, position, fingerId});
}

void EngineTest::KeyDown(Key key) {
    Input::Current().Post(KeyEvent{key, true});
}

void EngineTest::KeyUp(Key key) {
    Input::Current().Post(KeyEvent{key, false});
}

void EngineTest::Click(Vec2 position) {
    PointerDown(position);
    RunFrames();
    PointerUp(position);
    RunFrames();
}

void EngineTest::Resize(Vec2 pixels) {
    Screen::Current().SetSize(pixels);
}

} // namespace Testing
