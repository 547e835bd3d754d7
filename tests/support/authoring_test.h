#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace Testing {

/// The engine on an assets folder that, by default, the test writes itself.
class AuthoringTest : public EngineTest {
protected:
    explicit AuthoringTest(Assets assets = Assets::Temporary) : EngineTest(assets) {}

    /// Loads a scene with these objects, from "scene.json".
    bool LoadObjects(const std::string& objects) {
        tempAssets.Write("scene.json", "{\"objects\": [" + objects + "]}");
        return loader.LoadNow("scene.json");
    }

    /// The object at a path from the scene's top.
    Engine::Object& ObjectAt(const std::string& path) {
        const std::size_t slash = path.find('/');
        for (Engine::Ref<Engine::Object> root : scene.Roots()) {
            if (root->Name() == path.substr(0, slash)) {
                return slash == path.npos
                           ? *root
                           : root->GetTransform().Find(path.substr(slash + 1))->Owner();
            }
        }
        throw Engine::MissingKeyError(path);
    }

    /// The message of the AssetError that `load` throws.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const Engine::AssetError& failure) {
            return failure.what();
        }
        return "no error";
    }

    Engine::AssetStore& store = Engine::AssetStore::Current();
    Engine::SceneLoader& loader = Engine::SceneLoader::Current();
};

} // namespace Testing
