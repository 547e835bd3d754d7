/*
 * Checks the camera's conversions between screen, viewport and world, its frustum, its framing and
 * its refusal of impossible settings. Most tests set the screen size or the camera's fields and
 * compare points with values from plain geometry. Viewport points run from 0 to 1, screen points
 * count pixels from the bottom left, and the third number is the depth in front of the eye.
 */
#include "engine/render/camera.h"

#include "support/authoring_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

struct CameraTest : Testing::AuthoringTest {
    Ref<Camera> camera = scene.CreateObject()->AddComponent<Camera>();
};

TEST_F(CameraTest, ConvertsBetweenTheScreenAndTheWorld) {
    Resize({200, 100});
    camera->fieldOfView = 90;
    camera->nearClip = 1;
    camera->GetTransform().SetPose({0, 5, 0}, Euler(0, 90, 0)); // looks along x; right is -z

    // At 90 degrees half the height of the view equals the depth, and a screen twice as wide as
    // high doubles that sideways. The corner at depth 3 is thus 3 ahead, 3 up and 6 to the right
    // of (0, 5, 0).
    EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 3}), IsNear(Vec3(3, 8, -6)));
    EXPECT_THAT(camera->ScreenToWorldPoint({0, 50, 2}), IsNear(Vec3(2, 5, 4)));
    EXPECT_THAT(camera->WorldToScreenPoint({4, 3, -4}), IsNear(Vec3(150, 25, 4)));
    // Behind the camera the depth is negative, and a point on the axis still maps to the centre.
    EXPECT_THAT(camera->WorldToViewportPoint({-2, 5, 0}), IsNear(Vec3(0.5f, 0.5f, -2)));

    const Ray ray = camera->ScreenPointToRay({200, 0});
    // Rays start on the near plane, one unit ahead, and not at the eye.
    EXPECT_THAT(ray.origin, IsNear(Vec3(1, 4, -2)));
    EXPECT_THAT(ray.direction, IsNear(Normalized(Vec3(1, -1, -2))));
}

TEST_F(CameraTest, TheFrustumEndsAtTheScreenEdgesAndTheClipPlanes) {
    camera->farClip = 50;
    camera->GetTransform().SetPose({3, 9, -4}, Euler(40, 25, 10));
    // Each pair lies on either side of one boundary: left, right, bottom, top, then the default
    // near plane at 0.3 and the far plane at 50.
    const std::pair<Vec3, Vec3> insideAndOutside[]{
        {{0.01f, 0.5f, 9}, {-0.01f, 0.5f, 9}},      {{0.99f, 0.5f, 9}, {1.01f, 0.5f, 9}},
        {{0.5f, 0.01f, 9}, {0.5f, -0.01f, 9}},      {{0.5f, 0.99f, 9}, {0.5f, 1.01f, 9}},
        {{0.5f, 0.5f, 0.31f}, {0.5f, 0.5f, 0.29f}}, {{0.5f, 0.5f, 49.9f}, {0.5f, 0.5f, 50.1f}}};
    for (const auto& [inside, outside] : insideAndOutside) {
        EXPECT_TRUE(camera->ViewFrustum().Touches({camera->ViewportToWorldPoint(inside)}));
        EXPECT_FALSE(camera->ViewFrustum().Touches({camera->ViewportToWorldPoint(outside)}));
    }
}

TEST_F(CameraTest, TheFrameIsAsLargeAsFitsWithinTheMarginsOnAnyScreen) {
    camera->GetTransform().SetRotation(Euler(50, 0, 0));
    camera->frame = {{1, 2, 3}, {16, 4, 32}};
    camera->margins = {.left = 0.02f, .bottom = 0.05f, .right = 0.1f, .top = 0.2f};

    for (const Vec2 screen : {Vec2(900, 2100), Vec2(540, 960), Vec2(1600, 900)}) {
        Resize(screen);
        // Start at the opposite ends so that the first corner replaces both.
        Vec2 low(1), high(0);
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick one end on each axis. Centre (1, 2, 3) and size (16, 4, 32) give
            // x -7 to 9, y 0 to 4 and z -13 to 19.
            const Vec2 corner =
                camera->WorldToViewportPoint({i & 1 ? 9 : -7, i & 2 ? 4 : 0, i & 4 ? 19 : -13});
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Vec2 spareLow = low - Vec2(0.02f, 0.05f);
        const Vec2 spareHigh = Vec2(0.9f, 0.8f) - high;
        // No corner may cross a margin, and on the tighter axis the frame must touch it. A view
        // that is too far away leaves space on both axes, and one too close makes a value
        // negative.
        EXPECT_NEAR(std::min(spareLow.x, spareLow.y), 0, 1e-4f) << screen.x;
        EXPECT_NEAR(std::min(spareHigh.x, spareHigh.y), 0, 1e-4f) << screen.x;
    }
}

TEST_F(CameraTest, AScreenNarrowerThanTheNarrowestAspectKeepsTheWidthOfView) {
    camera->fieldOfView = 90;
    camera->narrowestAspect = 0.5f;
    // Taken from the eye, the corner at depth 1 reads as half the width and half the height of the
    // view.
    const auto viewportCorner = [this] {
        return camera->ViewportToWorldPoint({1, 1, 1}) - camera->EyePosition();
    };
    Resize({500, 1000});
    EXPECT_THAT(viewportCorner(), IsNear(Vec3(0.5f, 1, 1)));
    Resize({250, 1000}); // half as wide, so twice as tall a view
    EXPECT_THAT(viewportCorner(), IsNear(Vec3(0.5f, 2, 1)));
    Resize({2000, 1000}); // wider ones keep the height
    EXPECT_THAT(viewportCorner(), IsNear(Vec3(2, 1, 1)));
}

TEST_F(CameraTest, OnlyALiveCameraIsTheMainOne) {
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, AViewThatCannotExistIsRefused) {
    // One bad field at a time. A far plane at 0.1 lies before the default near plane, and margins
    // of 0.5 and 0.5 leave no room for the frame.
    for (const std::string fields :
         {R"("fieldOfView": 0)", R"("nearClip": 0)", R"("farClip": 0.1)",
          R"("narrowestAspect": -1)", R"("margins": {"top": 0.5, "bottom": 0.5})"}) {
        tempAssets.Write("camera.json", R"({"components": [{"type": "Camera", )" + fields + "}]}");
        EXPECT_THROW(store.LoadTemplate("camera.json"), AssetError) << fields;
    }
}

} // namespace
} // namespace Engine
