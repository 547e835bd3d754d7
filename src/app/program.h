#pragma once

#include "app/input_script.h"
#include "app/options.h"
#include "engine/device/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/runtime/runtime.h"

namespace App {

/// One run of the game, from its first scene to its last frame.
class Program {
public:
    /// Throws when something that the options ask for cannot be had.
    explicit Program(Options options);

    /// False if the first scene could not be loaded; the log says why. However the run ends, short
    /// of a kill, it ends with the last save.
    bool Run();

private:
    void OpenWindow();
    void WarnIfSmallerThanAsked() const;
    void RunLoop();
    void EndPlay();
    void RunHeadless();
    void RunInWindow();
    bool HasFramesLeft() const;
    void RunFrame(float delta);

    Options options;
    InputScript script;
    Runtime runtime;
    std::optional<Window> window; // offscreen for a headless screenshot
    std::optional<GlRenderer> renderer;
};

} // namespace App
