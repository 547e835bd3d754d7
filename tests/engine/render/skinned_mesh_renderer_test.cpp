/*
 * Checks that SkinnedMeshRenderer::BakeMesh turns a mesh, its skin and the current bone transforms
 * into a plain mesh. One test poses a bone by hand and compares exact points; the other lets an
 * Animator pose a loaded model and compares whole bakes. In both, the pose must be in place before
 * the bake, as the bake reads the bones as they stand.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/skin.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;
using SkinningTest = Testing::EngineTest;

TEST_F(SkinningTest, BakesTheWeightedBonesInTheRenderersOwnSpace) {
    const Ref<Object> body = scene.CreateObject();
    // An odd pose for the body, which must cancel out: the expected points below hold no trace of
    // it.
    body->GetTransform().SetPose({7, 8, 9}, Euler(10, 20, 30));
    Transform& elbow = scene.CreateObject("Elbow", body->GetTransform())->GetTransform();
    elbow.SetLocalPosition({0, 1, 0});
    elbow.SetLocalRotation(Euler(0, 0, -90));

    const auto renderer = body->AddComponent<SkinnedMeshRenderer>();
    EXPECT_THROW(renderer->BakeMesh(), NullReferenceError);
    renderer->mesh = std::make_shared<Mesh>(Mesh{.positions = {{0, 3, 0}, {0, 3, 0}},
                                                 .normals = {Axis::Up, Axis::Up},
                                                 .joints = {{0}, {0, 1}},
                                                 .weights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}}});
    // The skin's matrix takes (0, 3, 0) to (0, 2, 0) as seen from the elbow. The turn of -90
    // degrees makes that (2, 0, 0), and the elbow's place at height 1 makes it (2, 1, 0).
    renderer->skin = std::make_shared<Skin>(Skin{{Trs({0, -1, 0}, NoRotation, Vec3(1))}});
    renderer->bones = {elbow}; // joint 1 has none

    const Asset<Mesh> baked = renderer->BakeMesh();
    EXPECT_THAT(baked->positions[0], IsNear(Vec3(2, 1, 0)));
    EXPECT_THAT(baked->normals[0], IsNear(Axis::Right));
    // Half the weight goes to joint 1, which has no bone and so leaves its share at (0, 3, 0): the
    // mean with (2, 1, 0) is (1, 2, 0).
    EXPECT_THAT(baked->positions[1], IsNear(Vec3(1, 2, 0)));
    EXPECT_THAT(baked->bounds.Max(), IsNear(Vec3(2, 2, 0)));
}

TEST_F(SkinningTest, ABakedPoseDiffersOverAClip) {
    const Ref<Object> human =
        scene.Instantiate(AssetStore::Current().LoadTemplate("templates/parts/human_model.json"));
    const auto animator = human->GetComponent<Animator>();
    // With speed 0 the clip stays at the time given to Play, so the frames that apply the pose do
    // not move it on.
    animator->speed = 0;
    const auto bakeAt = [&](float time) {
        animator->Play("Running", 0, time);
        RunFrames();
        return human->GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh();
    };

    const Asset<Mesh> stride = bakeAt(0.25f);
    EXPECT_FALSE(bakeAt(0.75f)->positions == stride->positions);
    // Equality is exact, so a pose must not depend on the one before it. The check above would
    // fail if a later bake wrote into the mesh returned earlier.
    EXPECT_TRUE(bakeAt(0.25f)->positions == stride->positions);
}

} // namespace
} // namespace Engine
