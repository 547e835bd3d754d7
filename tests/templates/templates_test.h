#pragma once

#include "bridge/component_types.h"
#include "engine/assets/scene_loader.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"
#include "templates/component_types.h"

namespace Testing {

/// The real engine, with the templates' component types and an asset folder of its own.
class TemplatesTest : public EngineTest {
protected:
    explicit TemplatesTest(Assets assets = Assets::Temporary) : EngineTest(assets) {
        Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
        VemorGame::Templates::RegisterComponentTypes(runtime.Components());
    }

    /// Loads a scene from the text of its list of objects.
    bool Load(const std::string& objects) {
        const std::string path = "scene" + std::to_string(++sceneCount) + ".json";
        tempAssets.Write(path, R"({"objects": [)" + objects + "]}");
        return Engine::SceneLoader::Current().LoadNow(path);
    }

private:
    int sceneCount = 0;
};

} // namespace Testing
