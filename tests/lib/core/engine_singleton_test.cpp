/*
 * Checks how a static attribute on each class decides where its singleton comes from and how long
 * it lives. The fixture registers Keeper by name, so that a JSON resource can create one. The
 * tests with Keeper assign its attribute before they first ask for the instance; the attribute is
 * static and is not put back, so a new test must set it too. Log output is then compared in full,
 * so an extra message fails a test just as a missing one does.
 */
#include "lib/core/engine_singleton.h"

#include "engine/scene/component_registry.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace VemorLib::Core {
namespace {

using enum EngineSingletonAttribute::Type;
using testing::ElementsAre;

class PerScene final : public EngineSingleton<PerScene> {
public:
    // The true ties the instance to its scene, where Keeper's false lets it survive an unload.
    static inline const EngineSingletonAttribute SingletonAttribute{CreateOnNewGameObject, true,
                                                                    ""};
};

/// Each test says how it is made.
class Keeper final : public EngineSingleton<Keeper> {
public:
    // Not const, unlike the one in PerScene, because the tests assign it.
    static inline EngineSingletonAttribute SingletonAttribute{ExistsInScene, false, ""};

private:
    void OnAwake() override { Log::Info("awake"); }
};

// Has no attribute at all, so asking for its instance gives null and logs an error.
class Bare final : public EngineSingleton<Bare> {};

class EngineSingletonTest : public Testing::EngineTest {
protected:
    EngineSingletonTest() : EngineTest(Assets::Temporary) { runtime.Components().Add<Keeper>(); }
};

TEST_F(EngineSingletonTest, GoesWithItsSceneAndIsMadeAgain) {
    EXPECT_FALSE(PerScene::InstanceExists());
    const Ref<PerScene> first = PerScene::Instance();
    EXPECT_EQ(first->Owner().Name(), "PerScene Singleton");
    EXPECT_EQ(PerScene::Instance(), first);

    scene.Unload();
    EXPECT_FALSE(PerScene::InstanceExists());
    EXPECT_TRUE(PerScene::Instance());
}

TEST_F(EngineSingletonTest, AKeptOneOutlastsLoadsAndRivals) {
    // The ways are tried in order: the scene holds no Keeper yet, so the second way creates one.
    Keeper::SingletonAttribute = {{ExistsInScene, CreateOnNewGameObject}, false, ""};
    const Ref<Keeper> first = Keeper::Instance();
    scene.Unload();
    const Ref<Object> rival = scene.CreateObject();
    rival->AddComponent<Keeper>();
    RunFrames();

    EXPECT_FALSE(rival);
    EXPECT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first);
    // A single entry shows that OnAwake did not run for the rival.
    EXPECT_THAT(log.infos, ElementsAre("awake"));
}

TEST_F(EngineSingletonTest, ComesFromAResource) {
    tempAssets.Write("resources/Vault.json", R"({"components": [{"type": "Keeper"}]})");
    Keeper::SingletonAttribute = {{LoadedFromResources, CreateOnNewGameObject}, false, "Vault"};
    EXPECT_EQ(Keeper::Instance()->Owner().Name(), "Vault");
    // The resource sufficed, so the second way must not have added another Keeper.
    EXPECT_EQ(scene.FindAll<Keeper>().size(), 1u);
}

TEST_F(EngineSingletonTest, LogsOnlyTheLastWayThatFailed) {
    // In the first two rows both ways fail, and swapping their order swaps the message.
    const std::pair<EngineSingletonAttribute, const char*> cases[] = {
        {{{LoadedFromResources, ExistsInScene}, true, ""},
         "Cannot find an object with a Keeper .  Please add one to the scene."},
        {{{ExistsInScene, LoadedFromResources}, true, ""},
         "EngineSingletonAttribute.resourcesLoadPath is not a valid Resources location in Keeper"},
        {{LoadedFromResources, true, "Gone"},
         "Failed to load prefab with Keeper component attached to it from folder Resources/Gone.  "
         "Please add a prefab with the component to that location, or update the location."},
    };
    for (const auto& [attribute, message] : cases) {
        Keeper::SingletonAttribute = attribute;
        EXPECT_FALSE(Keeper::Instance());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(message));
    }
    EXPECT_FALSE(Bare::Instance());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find EngineSingleton attribute on Bare"));
}

} // namespace
} // namespace VemorLib::Core
