#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

#include <memory>
#include <string>

namespace Engine {

/// Tells when a load that was asked for has ended, well or badly.
class SceneLoad {
public:
    bool IsDone() const { return request.expired(); }

private:
    friend class SceneLoader;

    explicit SceneLoad(std::weak_ptr<const void> request) : request(std::move(request)) {}

    std::weak_ptr<const void> request;
};

/// Replaces the current Scene's objects with those of a scene file. A load that fails logs one
/// error and leaves the old scene whole.
class SceneLoader : public Service<SceneLoader> {
public:
    /// After the old scene has gone and before the new one's roots, still drafts, are admitted.
    Signal<std::span<const Ref<Object>>> beforeAdmission;

    /// False if it failed. Not from inside a callback: behaviours use LoadAsync.
    bool LoadNow(std::string_view path);

    /// Loads at the start of the next frame.
    SceneLoad LoadAsync(std::string path);

    /// The frame's first step: carries out the waiting loads in the order they were asked for.
    void CompleteLoads();

    /// The scene file that was loaded last; empty before the first.
    const std::string& ScenePath() const { return scenePath; }

private:
    std::vector<std::shared_ptr<const std::string>> requests;
    std::string scenePath;
};

} // namespace Engine
