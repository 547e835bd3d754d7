/*
 * Checks how a tower places its humans, how it is built and filled, and how the crowd is drawn.
 * The slot layout is tested alone as plain arithmetic; the rest starts a planned level and reads
 * the tower components, the baked animation frames and the queue of draw batches. Drawing depends
 * on baking: a human shows up only once a frame of its animation exists, so these tests let the
 * level run before they look at the batches.
 */
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/components/animation_mesh_comp.h"
#include "game/harness/game_test.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/shared/prefab_references.h"
#include "support/math_matchers.h"

namespace VemorGame {
namespace {

using Testing::IsNear;
using enum Side;

TEST(CircleFormation, FillsRingsFromTheInsideAndLayersFromTheBottom) {
    // Ring n has a radius of n * 0.5 and takes as many humans, each 0.5 wide, as fit round it: 6,
    // 12, 18, 25 and 31. The sums are 6, 18, 36, 61 and 92; zero rings count as one.
    const int slotsByRings[] = {6, 6, 18, 36, 61, 92};
    for (int rings = 0; rings < Count(slotsByRings); ++rings) {
        EXPECT_EQ(Count(CircleFormation(rings, 0, 0.25f, 1.5f).localPositions),
                  slotsByRings[rings]);
    }
    const std::vector<Vec3> slots = CircleFormation(2, 2, 0.25f, 1.5f).localPositions;
    // The second ring starts at slot 6 and its 12 slots are 30 degrees apart, counted from +z
    // towards +x, so slot 9 lies at 90 degrees.
    EXPECT_THAT(slots[9], IsNear(Vec3(1, 0, 0)));
    // The first layer uses up slots 0 to 17, so 18 is the first slot again, one layer height of
    // 1.5 further up.
    EXPECT_THAT(slots[18], IsNear(Vec3(0, 1.5f, 0.5f)));
}

using GeneratorTest = GameTest;

TEST_F(GeneratorTest, ATowerIsBuiltToItsHeightInItsOwnersColor) {
    Start({{{Player, {0, -8}, 0, 2, 1}, {Enemy, {0, 8}, 0, 2, 3}}});
    const HumanGeneratorComp& tall = Tower(1);
    // Two rings of 0.5 and half a human's width of 0.25.
    EXPECT_FLOAT_EQ(tall.radius, 1.25f);
    EXPECT_EQ(Count(tall.colorMeshRenderers), Count(Tower(0).colorMeshRenderers) + 1);

    const auto red = scene.FindFirst<PrefabReferences>()->Side(Enemy).generatorMaterial;
    EXPECT_EQ(tall.colorMeshRenderers.back()->material, red);
    EXPECT_EQ(tall.flagMeshRenderer->material, red);
    const Transform& root = TransformOf(EntitiesWith<HumanGeneratorComp>()[1]);
    // Three storeys of 1.5 put the last child of the tower at 4.5.
    EXPECT_THAT(root.Children().back()->LocalPosition(), IsNear(Vec3(0, 4.5f, 0)));
}

TEST_F(GeneratorTest, EverySideBreedsOneHumanEachHalfSecondUntilFull) {
    Start({{{Player, {0, -8}, 5}, {Enemy, {0, 8}, 6}, {Natural, {4, 0}, 0}}});
    ASSERT_TRUE(RunUntil([&] { return !Tower(2).humans.empty(); }, 0.5f));
    const Transform& newborn = TransformOf(Tower(2).humans[0]);
    // A newborn starts almost at nothing and grows to full size, which the next step checks.
    EXPECT_LT(newborn.LocalScale().x, 0.1f);

    // Births come at about 0.5, 1 and 1.5 seconds, and the clock now stands at about 1.6, so the
    // empty tower holds 3. The tower that began with 5 has stopped at its 6 places.
    RunSeconds(1.1f);
    EXPECT_THAT(newborn.LocalScale(), IsNear(Vec3(1.0f)));
    EXPECT_THAT(newborn.Position(), IsNear(Vec3(4, 0, 0.5f)));
    EXPECT_EQ(Count(Tower(0).humans), 6);
    EXPECT_EQ(Count(Tower(1).humans), 6);
    EXPECT_EQ(Count(Tower(2).humans), 3);
}

TEST_F(GeneratorTest, MoreHumansThanSlotsAreAnAuthoringError) {
    refusalExpected = true;
    Start({{{Player, {0, -8}, 7}, {Enemy, {0, 8}, 0}}});
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::StartsWith("scenes/planned.json: objects[1].components[0]: "),
                    testing::HasSubstr("6 places"))));
    // The one wrong tower keeps the whole scene from being set up, the valid tower included.
    EXPECT_EQ(CountOf<HumanGeneratorComp>(), 0);
}

TEST_F(GeneratorTest, TheCrowdIsDrawnUprightFromBakedFramesInAFewBatches) {
    Start({{{Player, {0, -8}, 36, 3}, {Enemy, {0, 8}, 18, 2}}});
    const AnimationMeshGenerator& baker = *scene.FindFirst<AnimationMeshGenerator>();
    const auto& running = baker.animations[AnimationMeshGenerator::Running];
    // Nothing is baked as the level starts, so nothing can be drawn yet either.
    EXPECT_EQ(running.nGenerated, 0);
    EXPECT_TRUE(DrawQueue::Current().Batches().empty());

    RunSeconds(2);
    EXPECT_EQ(running.nGenerated, running.nSample);
    // Once all samples are baked the animator that posed them is let go.
    EXPECT_FALSE(running.animator);
    Asset<Mesh> first[2];
    Asset<Mesh> last[2];
    ASSERT_EQ(baker.GetMesh(AnimationMeshGenerator::Running, 0.0f, first), 2);
    ASSERT_EQ(baker.GetMesh(AnimationMeshGenerator::Running, 1.0f, last), 2);
    EXPECT_EQ(last[1], running.meshes.back());
    EXPECT_NE(first[1]->positions, last[1]->positions);

    std::size_t draws = 0;
    float top = 0.0f;
    for (const MeshBatch& batch : DrawQueue::Current().Batches()) {
        draws += batch.matrices.size();
        for (const Vec3& vertex : batch.mesh->positions) {
            // Only the first matrix of a batch is tried: the crowd stands on the lowest layer, so
            // the top of one human is enough. A height near 1.5 shows the mesh upright; lying down
            // it would be far lower.
            top = std::max(top, TransformPoint(batch.matrices[0], vertex).y);
        }
    }
    // A human is drawn as two meshes, so 54 humans make 108 draws.
    EXPECT_EQ(draws, 2u * (36 + 18));
    EXPECT_LE(Count(DrawQueue::Current().Batches()), 4);
    EXPECT_NEAR(top, 1.5f, 0.1f);
}

TEST_F(GeneratorTest, AHumanWhoseAnimationHasNoFrameYetIsNotDrawn) {
    constexpr int Running = AnimationMeshGenerator::Running;
    Start({{{Player, {0, -8}, 6}, {Enemy, {0, 8}, 6}}}); // full, so that nobody is born
    // Must be set before frames run, or the running animation would be baked and the human drawn
    // after all.
    scene.FindFirst<AnimationMeshGenerator>()->animations[Running].nSample = 0; // never baked
    Tower(0).humans[0].GetComponent<AnimationMeshComp>().animationIdx = Running;
    ASSERT_TRUE(RunUntil([] { return !DrawQueue::Current().Batches().empty(); }));
    RunFrames(); // by now the scratch meshes hold an idle frame

    std::size_t draws = 0;
    for (const MeshBatch& batch : DrawQueue::Current().Batches()) {
        draws += batch.matrices.size();
    }
    // Of 12 humans the one without a frame is left out, and the other 11 are drawn with two meshes
    // each. Were it drawn with the scratch meshes, it would show another animation's pose.
    EXPECT_EQ(draws, 2u * 11);
}

} // namespace
} // namespace VemorGame
