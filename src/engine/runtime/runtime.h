#pragma once

#include "engine/runtime/asset_folder.h"

#include <filesystem>
#include <memory>

namespace Engine {

class ComponentRegistry;

/// The whole engine: it owns every service and runs them in order, a frame at a time. It needs no
/// window; whoever has one feeds Input and Screen before a frame and draws after it.
class Runtime {
public:
    // The frames of a run that does not follow the wall clock.
    static constexpr int SteadyRate = 60;                   // per second
    static constexpr float SteadyDelta = 1.0f / SteadyRate; // seconds

    /// Starts with an empty scene, and with the frame clock at zero.
    explicit Runtime(const std::filesystem::path& assetFolder = FindAssetFolder());
    ~Runtime();

    /// The types that files may name. The engine's own are listed already.
    ComponentRegistry& Components();

    /// `delta` is in seconds. What the frame queues for drawing stays until the next one begins.
    void RunFrame(float delta = SteadyDelta);

private:
    struct Services;

    void BeginFrame(float delta);
    void RunFixedSteps();
    void QueueDrawing();

    std::unique_ptr<Services> services;
    double unsteppedTime = 0.0; // seconds that the fixed steps have yet to cover
};

} // namespace Engine
