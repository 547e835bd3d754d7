/*
 * Checks the two queues that gather drawing during a frame: DrawQueue, which merges like meshes
 * into batches, and DebugDraw, which holds lines for a time. Both are reached through Current(),
 * so what one call adds stays there until frames run or the queue is cleared. The fixture's
 * RunFrames and RunSeconds drive that emptying.
 */
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_queue.h"
#include "support/allocation_count.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct DrawQueueTest : Testing::EngineTest {
    DrawQueue& queue = DrawQueue::Current();
    Asset<Mesh> mesh = std::make_shared<Mesh>();
    Asset<Material> material = std::make_shared<Material>();
};

// Each round makes five calls: four differ in mesh, material or layer and so open four batches,
// while the one with a null mesh adds none. A null material is a batch of its own. The second
// round joins those batches, leaving the matrices in call order.
TEST_F(DrawQueueTest, MergesOnlyWhatIsAlikeAndForgetsItWithTheFrame) {
    const Asset<Mesh> otherMesh = std::make_shared<Mesh>();
    for (const float mark : {1.0f, 2.0f}) {
        queue.DrawMesh(mesh, Mat4(mark), material, 0);
        queue.DrawMesh(otherMesh, Mat4(mark), material, 0);
        queue.DrawMesh(mesh, Mat4(mark), nullptr, 0);
        queue.DrawMesh(mesh, Mat4(mark), material, 1);
        queue.DrawMesh(nullptr, Mat4(mark), material, 0);
    }
    // Layer 32 is out of range; the count of 4 below also shows that the refused call left no
    // batch behind.
    EXPECT_THROW(queue.DrawMesh(mesh, Mat4(1), material, 32), IndexError);
    ASSERT_THAT(queue.Batches(), SizeIs(4));
    for (const MeshBatch& batch : queue.Batches()) {
        EXPECT_TRUE(batch.matrices == std::vector({Mat4(1), Mat4(2)}));
    }

    RunFrames();
    EXPECT_THAT(queue.Batches(), IsEmpty());
    // A count of 1 leaves the fixture as sole owner, so the queue has dropped its share of the
    // mesh along with the batch.
    EXPECT_EQ(mesh.use_count(), 1);
}

TEST_F(DrawQueueTest, ACrowdAllocatesNothingAsItsPoseChanges) {
    const auto allocationsToDraw = [&](const Asset<Mesh>& pose) {
        const int before = Testing::AllocationCount();
        queue.Clear();
        for (int i = 0; i < 1000; ++i) {
            queue.DrawMesh(pose, Mat4(1), material, 0);
        }
        return Testing::AllocationCount() - before;
    };
    EXPECT_GT(allocationsToDraw(mesh), 0);
    // The new mesh is made before the lambda takes its first count, so its own allocation is not
    // measured. What is measured is that Clear keeps the room for 1000 matrices and that another
    // mesh can use it.
    EXPECT_EQ(allocationsToDraw(std::make_shared<Mesh>()), 0);
}

struct Marked final : Behaviour {
    // A cube has 12 edges, which gives the 12 lines counted below; they are drawn anew in each
    // frame and do not pile up.
    void OnDrawGizmos() override { DebugDraw::Current().WireCube({}, Vec3(1)); }
};

using DebugDrawTest = Testing::EngineTest;

TEST_F(DebugDrawTest, KeepsLinesForTheirTimeAndOnlyWhileVisible) {
    DebugDraw& debug = DebugDraw::Current();
    scene.CreateObject()->AddComponent<Marked>();
    // Sent while hidden, this line is dropped rather than kept back: its 5 seconds would outlast
    // the test, yet the counts after SetVisible(true) do not include it.
    debug.Line({}, Axis::Up, Colors::Red, 5);
    RunFrames();
    EXPECT_THAT(debug.Lines(), IsEmpty());

    debug.SetVisible(true);
    debug.Line({}, Axis::Up, Colors::Red, 1);
    debug.Line({}, Axis::Up);
    RunSeconds(0.9f);
    // After 0.9 s the line of 1 s is left beside the cube, while the one without a time has gone.
    // At 1.1 s the cube stands alone.
    EXPECT_THAT(debug.Lines(), SizeIs(1 + 12));
    RunSeconds(0.2f);
    EXPECT_THAT(debug.Lines(), SizeIs(12));
}

} // namespace
} // namespace Engine
