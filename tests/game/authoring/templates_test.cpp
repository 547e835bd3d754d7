#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/shared/constants.h"
#include "support/refusal.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VemorGame {
namespace {

using enum Side;

using TemplatesTest = GameTest;

/// One of a crowd's `animations`. Null renderers count as sub-meshes, and are refused only once the
/// numbers of every animation have passed.
std::string Animation(std::string_view nSample, int subMeshes = 2) {
    std::vector<std::string_view> renderers(static_cast<std::size_t>(subMeshes), "null");
    return fmt::format(R"({{"nSample": {}, "skinnedMeshRenderer": [{}]}})", nSample,
                       fmt::join(renderers, ", "));
}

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

TEST_F(TemplatesTest, ANumberOutsideItsRangeIsRefusedWithItsFileAndPlace) {
    using enum Testing::Refusal::File;
    const std::string tooManySubMeshes = "[" + Animation("20", 11) + ", " + Animation("20") + "]";
    const std::string tooManySamples = "[" + Animation("30") + ", " + Animation("100000000") + "]";
    const std::string noSample = "[" + Animation("0") + ", " + Animation("20") + "]";
    const Testing::Refusal refusals[]{
        {Scene, "MultiplicationSerialized", "multiplier", "100000",
         "multiplier must lie between 0 and 100, not 100000"},
        {Scene, "MultiplicationSerialized", "multiplier", "-1",
         "multiplier must lie between 0 and 100, not -1"},
        {Template, "AnimationMeshGenerator", "animations", tooManySamples,
         "animations[1].nSample must lie between 1 and 2000, not 100000000"},
        {Template, "AnimationMeshGenerator", "animations", noSample,
         "animations[0].nSample must lie between 1 and 2000, not 0"},
        {Template, "AnimationMeshGenerator", "animations", tooManySubMeshes,
         "animations[0].skinnedMeshRenderer must hold 2 to 10 renderers, not 11"},
        {Template, "HumanGeneratorSerialized", "radius", "0",
         "radius must lie between 1 and 50, not 0"},
        {Scene, "HumanGeneratorSerialized", "radius", "100000",
         "radius must lie between 1 and 50, not 100000"},
        {Template, "HumanGeneratorSerialized", "maxHeight", "0",
         "maxHeight must lie between 1 and 50, not 0"},
        {Scene, "HumanGeneratorSerialized", "maxHeight", "100000",
         "maxHeight must lie between 1 and 50, not 100000"},
        {Scene, "AnimationMeshSerialized", "animationIdx", "2",
         "animationIdx must lie between 0 and 1, not 2"},
        {Template, "AnimationMeshSerialized", "materialIdx", "-1",
         "materialIdx must lie between 0 and 2, not -1"},
        {Scene, "AnimationMeshSerialized", "materialIdx", "9",
         "materialIdx must lie between 0 and 2, not 9"},
    };

    for (const Testing::Refusal& refusal : refusals) {
        Testing::ExpectRefused(refusal, tempAssets, log);
    }
}

TEST_F(TemplatesTest, AListThatTheGameIndexesIsRefusedUnlessItHoldsEveryIndex) {
    using enum Testing::Refusal::File;
    const std::string standingAlone = "[" + Animation("20") + "]";
    const std::string onePart = "[" + Animation("20") + ", " + Animation("20", 1) + "]";
    const Testing::Refusal refusals[]{
        {Scene, "AnimationMeshGenerator", "animations", "[]",
         "animations must hold 2 to 10 entries, standing and running first, not 0"},
        {Template, "AnimationMeshGenerator", "animations", standingAlone,
         "animations must hold 2 to 10 entries, standing and running first, not 1"},
        {Scene, "AnimationMeshGenerator", "animations", onePart,
         "animations[1].skinnedMeshRenderer must hold 2 to 10 renderers, not 1"},
        {Scene, "PrefabReferences", "humans", "[{}, {}]",
         "humans must hold 3 entries, one for each side, not 2"},
        {Template, "HumanGeneratorSerialized", "polePrefabs", "[]",
         "polePrefabs must hold 1 template or more"},
    };

    for (const Testing::Refusal& refusal : refusals) {
        Testing::ExpectRefused(refusal, tempAssets, log);
    }
}

TEST_F(TemplatesTest, AValueThatCannotBePlayedIsRefusedWithItsPlace) {
    const struct {
        std::string object, problem;
    } cases[]{
        {R"("template": "templates/tower_3.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": 37}])",
         "nHumans must lie between 0 and the 36 places of the tower"},
        {R"("template": "templates/tower_1.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": -1}])",
         "nHumans must lie between 0 and the 6 places of the tower"},
        {R"("components": [{"type": "Camera", "frame": {"size": [7, 0, 16]}}])",
         "the frame's size must be above 0 on every side"},
        {R"("template": "templates/level.json",
            "components": [{"type": "PrefabReferences", "humans": [{}, {}, {}]}])",
         ".humans[0].humanEntityPrefab: must not be null"},
        {R"("components": [{"type": "AnimationMeshGenerator", "animations": [
              {"nSample": 1, "animator": "Idle", "skinnedMeshRenderer": ["Idle/Body", "Idle/Body"]},
              {"nSample": 1, "animator": "Idle", "skinnedMeshRenderer": ["Idle/Body", null]}]}],
            "children": [{"name": "Idle", "template": "templates/parts/human_model.json"}])",
         ".animations[1].skinnedMeshRenderer[1]: must not be null"},
        {R"("template": "templates/tower_1.json", "components": [{"type": "HumanGeneratorSerialized",
              "polePrefabs": ["templates/parts/pole_1.json", null]}])",
         ".polePrefabs[1]: must not be null"},
        {R"("template": "templates/level.json", "components": [{"type": "PrefabReferences",
              "bridgeEntityPrefab": null}])",
         ".bridgeEntityPrefab: must not be null"},
    };

    for (const auto& [object, problem] : cases) {
        SCOPED_TRACE(object);
        tempAssets.Write("scenes/wrong.json",
                         R"({"objects": [{"name": "Right"}, {)" + object + "}]}");
        EXPECT_FALSE(SceneLoader::Current().LoadNow("scenes/wrong.json"));
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(
                        testing::StartsWith("scenes/wrong.json: objects[1].components[0]"),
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
