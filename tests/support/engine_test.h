#pragma once

#include "engine/device/device_event.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Testing {

/// The real engine without a window, on a 540 x 960 screen, with a fixed random seed and a data
/// folder of its own. An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    enum class Assets {
        Project,
        Temporary ///< `tempAssets`, which starts empty
    };

    explicit EngineTest(Assets assets = Assets::Project);
    ~EngineTest() override;

    /// Frames of 1/60 s.
    void RunFrames(int count = 1);
    /// The nearest whole number of frames.
    void RunSeconds(float seconds);

    // These take effect in the next frame, and run none. Pixels from the bottom left.
    static void PointerDown(Engine::Vec2 position, int fingerId = Engine::MouseFingerId);
    static void PointerMove(Engine::Vec2 position, int fingerId = Engine::MouseFingerId);
    static void PointerUp(Engine::Vec2 position, int fingerId = Engine::MouseFingerId);
    static void KeyDown(Engine::Key key);
    static void KeyUp(Engine::Key key);

    /// Runs two frames: one with the press and one with the release.
    void Click(Engine::Vec2 position);

    static void Resize(Engine::Vec2 pixels);

    LogCapture log;
    TempFolder dataFolder;
    TempFolder tempAssets;
    Engine::Runtime runtime;
    Engine::Scene& scene = Engine::Scene::Current();
};

} // namespace Testing
