#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/shared/constants.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace VemorGame {
namespace {

using enum Side;

using TemplatesTest = GameTest;

TEST_F(TemplatesTest, ATowerOfAnySizeCanBePressedAtTheEdgeOfItsTopStorey) {
    constexpr int Storeys = 4;
    for (int rings = 1; rings <= 5; ++rings) {
        Start({{{Player, {0, -8}, 0, rings, Storeys}, {Enemy, {0, 12}}}});
        const Vec3 topEdge =
            Tower(0).pos + Vec3(Tower(0).radius, Storeys * Constants::UnitHeight, 0.0f);

        PointerDown(Vec2(Camera::Main()->WorldToScreenPoint(topEdge)));
        RunFrames();
        EXPECT_EQ(CountOf<BridgeComp>(), 1) << rings << " rings";
        Release();
    }
}

TEST_F(TemplatesTest, ATowerTooBigForAnyScreenIsRefusedWithItsPlace) {
    for (const std::string_view field : {"radius", "maxHeight"}) {
        tempAssets.Write("scenes/giant.json",
                         fmt::format(R"({{"objects": [{{"template": "templates/tower_1.json",
                                         "components": [{{"type": "HumanGeneratorSerialized",
                                                         "{}": 100000}}]}}]}})",
                                     field));
        EXPECT_FALSE(SceneLoader::Current().LoadNow("scenes/giant.json"));
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(
                        testing::StartsWith("scenes/giant.json: objects[0].components[0]"),
                        testing::HasSubstr("at most 50 rings and 50 layers"))));
    }
}

TEST_F(TemplatesTest, ANumberThatCannotBePlayedIsRefusedWithItsPlace) {
    const struct {
        std::string object, problem;
    } cases[]{
        {R"("template": "templates/tower_3.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": 37}])",
         "nHumans must lie between 0 and the 36 places of the tower"},
        {R"("template": "templates/tower_1.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": -1}])",
         "nHumans must lie between 0 and the 6 places of the tower"},
        {R"("template": "templates/tower_1.json",
            "components": [{"type": "HumanGeneratorSerialized", "maxHeight": 0}])",
         "maxHeight must be 1 or more"},
        {R"("components": [{"type": "Camera", "frame": {"size": [7, 0, 16]}}])",
         "the frame's size must be above 0 on every side"},
    };

    for (const auto& [object, problem] : cases) {
        SCOPED_TRACE(object);
        tempAssets.Write("scenes/wrong.json",
                         R"({"objects": [{"name": "Right"}, {)" + object + "}]}");
        EXPECT_FALSE(SceneLoader::Current().LoadNow("scenes/wrong.json"));
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(
                        testing::StartsWith("scenes/wrong.json: objects[1].components[0]: "),
                        testing::HasSubstr(problem))));
    }
}

TEST_F(TemplatesTest, ABurstStartsAfreshWhenItIsTakenFromThePool) {
    Start({{{Player, {0, -8}, 1}, {Player, {0, 0}}, {Enemy, {0, 12}}}});
    const auto playBurst = [&] {
        DrawBridge(0, 1);
        EXPECT_TRUE(RunUntil([&] { return bool(Find("HitEffect")); }));
        RunFrames(3);
        const Ref<Transform> drop = Find("HitEffect")->GetTransform().Find("Burst/Root/Drop0");
        EXPECT_GT(drop->LocalScale().x, 0.8f);
        EXPECT_TRUE(RunUntil([&] { return !Find("HitEffect"); }));
        EXPECT_LT(drop->LocalScale().x, 0.1f);
        return drop;
    };

    const Ref<Transform> first = playBurst();
    EXPECT_EQ(playBurst(), first);
}

} // namespace
} // namespace VemorGame
