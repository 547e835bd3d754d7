/*
 * Holds every service in one struct and drives them through each frame. A frame first drops what
 * the last one queued and completes loads, then takes input through clicks, starts, fixed steps,
 * frame callbacks, routines, animators and late callbacks, and ends by painting the interface.
 * Time too short for a fixed step is carried over to the next frame.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/animators.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/frame_time.h"
#include "engine/device/analytics.h"
#include "engine/device/haptics.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_queue.h"
#include "engine/render/overlay.h"
#include "engine/render/stage.h"
#include "engine/runtime/component_types.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

/// In the order they start, lowest first.
struct Runtime::Services {
    explicit Services(const std::filesystem::path& assetFolder) : assets(assetFolder, components) {
        assets.LoadLayers();
        sceneLoader.beforeAdmission.Add([this](std::span<const Ref<Object>> roots) {
            // Switched on again here, so a scene that turned automatic simulation off does not
            // pass that on to the next.
            physics.SetAutoSimulation(true);
            navigation.Bake(roots);
        });
    }

    // Components leave their services as they are destroyed, so they go before any service does.
    ~Services() { scene.Clear(); }

    ComponentRegistry components;
    Layers layers;
    Scene scene;
    AssetStore assets;
    SceneLoader sceneLoader;

    Screen screen;
    Haptics haptics;
    LogAnalytics analytics;
    Input input;

    Navigation navigation;
    Physics physics;
    Animators animators;

    Stage stage;
    DrawQueue drawQueue;
    DebugDraw debugDraw;
    Overlay overlay;

    CanvasStack canvases;
    UiEvents uiEvents;
};

Runtime::Runtime(const std::filesystem::path& assetFolder)
    : services(std::make_unique<Services>(assetFolder)) {
    Time::Reset();
    RegisterComponentTypes(services->components);
}

// Defined here because the unique_ptr can only delete Services where the struct is complete.
Runtime::~Runtime() = default;

ComponentRegistry& Runtime::Components() {
    return services->components;
}

void Runtime::RunFrame(float delta) {
    Scheduler& scheduler = services->scene.GetScheduler();

    BeginFrame(delta);
    services->input.BeginFrame();
    services->uiEvents.SendClicks();
    scheduler.RunStart();
    RunFixedSteps();
    scheduler.RunFrame();
    scheduler.RunRoutines();
    // Placed between the frame and late callbacks, so the late ones see the poses of this frame.
    services->animators.Update();
    scheduler.RunLateFrame();
    services->scene.FinishFrame();
    QueueDrawing();
}

void Runtime::BeginFrame(float delta) {
    Time::BeginFrame(delta);
    services->drawQueue.Clear();
    services->debugDraw.BeginFrame();
    services->overlay.Clear();
    services->sceneLoader.CompleteLoads();
}

void Runtime::RunFixedSteps() {
    // Without it, rounding would put off a step that is due exactly now.
    constexpr double Tolerance = 1e-6;

    // Were FixedStep 0.02, a delta of 0.05 would run two steps and leave 0.01. The tolerance can
    // leave the remainder slightly below zero, which the next delta makes up.
    unsteppedTime += Time::Delta();
    while (unsteppedTime + Tolerance >= Time::FixedStep) {
        unsteppedTime -= Time::FixedStep;
        services->scene.GetScheduler().RunFixedStep();
        // Asked after the step's callbacks, so one that turns simulation off already holds back
        // the physics of that step.
        if (services->physics.AutoSimulation()) {
            services->physics.Step();
        }
    }
}

void Runtime::QueueDrawing() {
    if (services->debugDraw.IsVisible()) {
        services->scene.DrawGizmos();
    }
    // Painted after all callbacks, so the overlay shows the interface as the frame left it.
    PaintUi(services->overlay);
}

} // namespace Engine
