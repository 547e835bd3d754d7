/*
 * Checks that a mesh component ends up as one batch in the current draw queue, and that holding
 * Space leaves the queue without batches.
 */
#include "bridge/systems/simple_mesh_rendering_system.h"

#include "bridge/level_fixture.h"
#include "engine/assets/mesh.h"
#include "engine/render/draw_queue.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

using SimpleMeshRenderingSystemTest = LevelFixture;

TEST_F(SimpleMeshRenderingSystemTest, DrawsTheLastAnnouncedPlacementUnlessSpaceIsHeld) {
    StartLevel<SimpleMeshRenderingSystem>();
    SimpleMeshRendererComp& comp = world->NewEntity().AddComponent<SimpleMeshRendererComp>();
    comp = {.pos = {1, 0, 0},
            .scale = Vec3(2.0f),
            .rot = Euler(0, 90, 0),
            .changed = true,
            .layer = 3,
            .mesh = std::make_shared<Mesh>()};
    RunTicks();

    // The position changes but changed is not set again, so the matrix must still come from (1, 0,
    // 0).
    comp.pos = {9, 9, 9};
    RunTicks();
    const auto batches = DrawQueue::Current().Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].layer, 3);
    // Forward is scaled to length 2 and turned to (2, 0, 0); adding (1, 0, 0) gives (3, 0, 0).
    EXPECT_THAT(TransformPoint(batches[0].matrices.at(0), Axis::Forward), IsNear(Vec3(3, 0, 0)));

    KeyDown(Key::Space);
    RunTicks();
    EXPECT_THAT(DrawQueue::Current().Batches(), IsEmpty());
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
