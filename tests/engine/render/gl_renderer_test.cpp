/*
 * Draws real frames into an offscreen window and checks the pixels that come back. A test queues
 * meshes or adds components, calls Draw, and then reads the stored picture through Pixel, Ground
 * or BoxOf. Those three see the picture of the last Draw, so a change to the scene shows only
 * after another one. With the fixture's camera, the ground point (x, z) lands on pixel (80 + 10x,
 * 100 + 10z), which is how most expected positions are found.
 */
#include "engine/render/gl_renderer.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/world_text.h"
#include "support/authoring_test.h"

namespace Engine {
namespace {

using namespace Colors;
using testing::Not;

constexpr Vec2 WindowSize{160, 200};

// Allows for about 8 steps of 255 in rounding and blending.
auto Shows(Color color) {
    return Testing::IsNear(color, 0.03f);
}

/// A square of side 1 that faces up.
Asset<Mesh> MakeTile() {
    Mesh tile{.positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
              .indices = {0, 1, 2, 0, 2, 3}};
    // Uses the positions and indices above, so it has to come after them.
    tile.RecalculateNormals();
    return std::make_shared<Mesh>(tile);
}

// Unlit, so pixels show exactly this colour. An alpha below 1 switches blending on.
Asset<Material> Flat(Color color) {
    return std::make_shared<Material>(
        Material{.shading = Shading::Unlit,
                 .color = color,
                 .blend = color.a < 1 ? Blend::Alpha : Blend::Opaque});
}

/// Real pixels, from a camera that looks straight down on a black world at 10 pixels a unit.
struct GlRendererTest : Testing::AuthoringTest {
    GlRendererTest() {
        camera->background = Black;
        camera->fieldOfView = 20;
        // 16 by 20 units have the same proportions as the window, so the frame fills it on both
        // axes.
        camera->frame = {{}, {16, 0, 20}};
        camera->GetTransform().SetRotation(Euler(90, 0, 0));
    }

    void Draw() {
        // Draws first, then copies the pixels back for the helpers below.
        renderer.Draw();
        picture = renderer.ReadPixels();
    }

    Color Pixel(Vec2 point) const {
        // The picture's rows run from the top down while screen points count from the bottom, so y
        // is flipped. A y of 0 reads the last row.
        const int index = (picture.height - 1 - int(point.y)) * picture.width + int(point.x);
        // Four bytes a pixel. The checked access makes a point outside the picture fail instead of
        // reading past its end.
        const std::uint8_t* bytes = &picture.pixels.at(std::size_t(index) * 4);
        return Color{float(bytes[0]), float(bytes[1]), float(bytes[2]), float(bytes[3])} *
               (1 / 255.0f);
    }

    Color Ground(float x, float z) const { return Pixel(camera->WorldToScreenPoint({x, 0, z})); }

    /// The box round the pixels of a colour; z is 0.
    Bounds BoxOf(Color color) const {
        // Borrows a mesh to grow bounds around the matching points. If none match, the extents are
        // 0, which tests use to show that nothing was drawn.
        Mesh found;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            // Half a pixel in is the pixel's centre. Bounds run from centre to centre, so a strip
            // 10 pixels wide has an extent of 4.5.
            const Vec3 point(float(i % picture.width) + 0.5f, float(i / picture.width) + 0.5f, 0);
            if (Testing::Difference(Pixel(point), color) < 0.3f) {
                found.positions.push_back(point);
            }
        }
        found.RecalculateBounds();
        return found.bounds;
    }

    void QueueTile(Vec3 at, float size, const Asset<Material>& material, Quat turn = NoRotation) {
        DrawQueue::Current().DrawMesh(tile, Trs(at, turn, Vec3(size)), material, 0);
    }

    Ref<LineRenderer> AddLine(std::vector<Vec3> points, Color color) {
        const auto line = scene.CreateObject()->AddComponent<LineRenderer>();
        line->points = std::move(points);
        // In world units, which is 20 pixels under the fixture's camera.
        line->width = 2;
        line->gradient = Gradient(color);
        return line;
    }

    // Declared before the renderer, since OpenGL needs a context both when the renderer starts and
    // when it cleans up.
    Window window{Window::Kind::Offscreen, WindowSize};
    GlRenderer renderer;
    Ref<Camera> camera = scene.CreateObject()->AddComponent<Camera>();
    Asset<Mesh> tile = MakeTile();
    Picture picture;
};

TEST_F(GlRendererTest, PixelsLandWhereTheCamerasRaySays) {
    // Tilted, turned and rolled, so a mix-up of axes can't cancel out.
    camera->GetTransform().SetRotation(Euler(55, 30, 5));
    const auto marker = scene.CreateObject()->AddComponent<MeshRenderer>();
    marker->mesh = tile;
    marker->material = Flat(Red);

    for (const Vec2 point : {Vec2(20, 30), Vec2(135, 170)}) {
        const Ray ray = camera->ScreenPointToRay(point);
        // Follows the ray down to height 0 and puts the marker there.
        marker->GetTransform().SetPosition(ray.PointAt(-ray.origin.y / ray.direction.y));
        Draw();
        EXPECT_THAT(BoxOf(Red).center, Testing::IsNear(Vec3(point, 0), 1));
    }

    marker->SetEnabled(false);
    Draw();
    EXPECT_EQ(BoxOf(Red).extents, Vec3{});
}

TEST_F(GlRendererTest, ACrowdIsOneCallAndItsMeshLeavesTheCardWithItsAsset) {
    const Asset<Material> red = Flat(Red);
    // Seven tiles of width 1 with gaps of 1 between them. The probe at 5 falls in the gap between
    // the tiles at 4 and 6.
    for (int x = -6; x <= 6; x += 2) {
        QueueTile({x, 0, 0}, 1, red);
    }
    Draw();
    EXPECT_THAT(Ground(-6, 0), Shows(Red));
    EXPECT_THAT(Ground(5, 0), Shows(Black));
    EXPECT_THAT(Ground(6, 0), Shows(Red));
    EXPECT_EQ(renderer.GetStatistics().drawCalls, 1);
    EXPECT_EQ(renderer.GetStatistics().residentAssets, 1);

    // Gives up the fixture's share of the mesh. After the frames have passed, the next Draw must
    // drop its copy from the card.
    tile = nullptr;
    RunFrames();
    Draw();
    EXPECT_EQ(renderer.GetStatistics().residentAssets, 0);
}

TEST_F(GlRendererTest, BackFacesHiddenLayersAndOtherCamerasMeshesAreLeftOut) {
    // Shuts out the green tile, which is on layer 3. The red one is turned face down, and the blue
    // one is queued for the other camera.
    camera->visibleLayers.Set(3, false);
    const auto other = scene.CreateObject()->AddComponent<Camera>();
    QueueTile({}, 4, Flat(Red), Euler(180, 0, 0));
    DrawQueue::Current().DrawMesh(tile, Mat4(1), Flat(Green), 3);
    DrawQueue::Current().DrawMesh(tile, Mat4(1), Flat(Blue), 0, other);
    Draw();
    EXPECT_THAT(Ground(0, 0), Shows(Black));
}

TEST_F(GlRendererTest, LightComesFromTheSunAndTheSky) {
    scene.CreateObject()->AddComponent<Lighting>()->daylight = {{2, 0, 0}, Red, Blue, Green};
    // No material means a lit white surface, so the pixel shows the light itself. Both tiles lean
    // by 60 degrees, so their normals point half up: the sky gives 0.75 blue and the ground 0.25
    // green. The sun's red reaches only the tile that leans towards it.
    QueueTile({-4, 0, 0}, 4, nullptr, Euler(0, 0, 60)); // leans towards the sun
    QueueTile({4, 0, 0}, 4, nullptr, Euler(0, 0, -60));
    Draw();
    EXPECT_THAT(Ground(-4, 0), Shows({0.9f, 0.25f, 0.75f, 1}));
    EXPECT_THAT(Ground(4, 0), Shows({0, 0.25f, 0.75f, 1}));
}

TEST_F(GlRendererTest, TheSeaMovesHidesWhatSinksAndLiesUnderWhatIsBlended) {
    const auto sea = scene.CreateObject()->AddComponent<MeshRenderer>();
    sea->mesh = tile;
    sea->material = std::make_shared<Material>(Material{Shading::Water, Blue, {0, 0.5f, 1, 1}});
    sea->GetTransform().SetLocalScale(Vec3(100));
    // One unit below the sea at height 0, so it must not show.
    QueueTile({-4, -1, 0}, 2, Flat(Red));
    // The upper of the two blended tiles is queued first. Drawn from back to front, white covers
    // the sea and black then halves it to grey. In queue order the white would come last and hide
    // the black.
    QueueTile({4, 0.2f, 0}, 2, Flat({0, 0, 0, 0.5f}));
    QueueTile({4, 0.1f, 0}, 2, Flat({1, 1, 1, 0.99f}));
    Draw();
    EXPECT_GT(Ground(-4, 0).b, 0.95f);
    EXPECT_THAT(Ground(4, 0), Shows(Grey));
    EXPECT_THAT(Ground(0, 9), Not(Shows(Ground(0, -9))));

    // Lets the queued tiles go, so that the two pictures compared differ by the passing of time
    // alone.
    RunFrames();
    Draw();
    const Picture before = picture;
    RunSeconds(1);
    Draw();
    EXPECT_FALSE(picture.pixels == before.pixels);
}

TEST_F(GlRendererTest, EdgesAreSmoothed) {
    QueueTile({}, 10, Flat(White), Euler(0, 20, 0));
    Draw();
    // Grey appears only where white and black mix, along the slanted edges. The turned square
    // reaches 50 * (cos 20 + sin 20), about 64 pixels, from its centre.
    EXPECT_GT(BoxOf(Grey).extents.x, 50);
}

TEST_F(GlRendererTest, ALineStepsItsColorFollowsItsWidthAndHasRoundEnds) {
    const auto line = AddLine({{0, 0, -6}, {0, 0, 6}}, White);
    // The line covers pixel rows 40 to 160. The centre of row 100 is 60.5 / 120 = 0.504 along it
    // and that of row 101 is 0.5125, so the step at 0.51 falls between two neighbouring rows.
    line->gradient = Gradient(Gradient::Mode::Stepped, {{Red, 0.51f}, {Blue, 1}});
    // Multiplies the width of 2, so the line is 1 to either side at its start and 3 at its end.
    line->widthCurve = {{0.25f, 1}, {0.75f, 3}};
    Draw();
    EXPECT_THAT(Pixel({80, 100}), Shows(Red));
    EXPECT_THAT(Pixel({80, 101}), Shows(Blue));
    EXPECT_THAT(Ground(1.3f, -4), Shows(Black));
    EXPECT_THAT(Ground(2.6f, 4), Shows(Blue));
    EXPECT_THAT(Ground(0, 8.6f), Shows(Blue));
    // About 3.4 from the end point and so outside the round end of radius 3, though a square end
    // would cover it.
    EXPECT_THAT(Ground(2.4f, 8.4f), Shows(Black));
}

TEST_F(GlRendererTest, ALineKeepsItsWidthThroughSharpBendsAndRepeatedPoints) {
    // Has a point given twice, a sharp turn and a stretch that doubles back on itself.
    const auto line = AddLine(
        {{-5, 0, -7}, {-5, 0, 5}, {-5, 0, 5}, {-3, 0, -5}, {5, 0, -5}, {1, 0, -5}, {1, 0, 3}}, Red);
    Draw();
    for (std::size_t i = 1; i < line->points.size(); ++i) {
        // A step of 1/16 is exact in binary, so t reaches 1 and the end point is tested too.
        for (float t = 0; t <= 1; t += 0.0625f) {
            for (float angle = 0; angle < 360; angle += 30) {
                const Vec3 spot = Lerp(line->points[i - 1], line->points[i], t) +
                                  Euler(0, angle, 0) * Axis::Right * 0.45f;
                // Probes a ring of 0.45 round each spot, well inside the half width of 1, so a
                // notch at a bend shows up.
                ASSERT_THAT(Ground(spot.x, spot.z), Shows(Red)) << spot.x << ", " << spot.z;
            }
        }
    }
}

TEST_F(GlRendererTest, TheNewerLineLiesOnTopAndBothHideWhatIsBeneath) {
    camera->GetTransform().SetRotation(Euler(50, 20, 0));
    // Has no points and draws nothing; it is here only to be destroyed.
    const auto oldest = AddLine({}, Green);
    AddLine({{-6, 0, -1}, {6, 0, 1}}, Red);
    AddLine({{1, 0, -6}, {-1, 0, 6}}, Blue);
    scene.DestroyNow(oldest->Owner()); // reorders the list of renderers
    // Blended and half a unit below the lines, so it must not tint them.
    QueueTile({0, -0.5f, 0}, 9, Flat({0, 1, 0, 0.5f}));
    Draw();
    for (const Vec2 spot : {Vec2(0, 0), Vec2(0.3f, 0.3f), Vec2(-0.3f, 0.3f), Vec2(0, -0.4f)}) {
        EXPECT_THAT(Ground(spot.x, spot.y), Shows(Blue));
    }
}

TEST_F(GlRendererTest, ASlicedSpriteKeepsItsBorderAndLiesTheRightWayUp) {
    // Its top half is red and its bottom half transparent.
    Picture halves{.width = 4, .height = 8};
    for (int i = 0; i < 32; ++i) {
        // Rows are stored from the top, so the first 16 pixels are the upper four rows.
        halves.pixels.insert(halves.pixels.end(), {255, 0, 0, std::uint8_t(i < 16 ? 255 : 0)});
    }
    // The top border takes in 6 of the 8 rows: the four red ones and two clear ones.
    const Sprite sprite{std::make_shared<const Picture>(halves), {1, 1, 1, 6}};
    Overlay::Current().AddPicture({{}, WindowSize}, nullptr, Blue);
    // The box lands on x 30 to 70 and y 10 to 170. Border pixels are scaled by 2 here and by 2
    // again in the matrix, so four red rows take 16 pixels, from 154 to 170. Plain stretching
    // would make them 80 high.
    Overlay::Current().AddPicture({{-10, 0}, {20, 80}, glm::mat2(2), {50, 10}},
                                  std::make_shared<Sprite>(sprite), White, 2);
    Draw();
    const Bounds red = BoxOf(Red);
    EXPECT_THAT(red.center, Testing::IsNear(Vec3(50, 162, 0), 1));
    EXPECT_THAT(red.extents, Testing::IsNear(Vec3(19.5f, 7.5f, 0), 1));
    EXPECT_THAT(Pixel({50, 100}), Shows(Blue));
}

TEST_F(GlRendererTest, SpritesOfOnePictureShareItsCopyOnTheCard) {
    const auto dot = std::make_shared<const Picture>(
        Picture{.width = 1, .height = 1, .pixels = {255, 0, 0, 255}});
    // Equal in content but a separate object, so it counts as a picture of its own.
    const auto redAgain = std::make_shared<const Picture>(*dot);
    for (const Sprite& sprite : {Sprite{dot}, Sprite{dot, {0.5f, 0, 0, 0}}, Sprite{redAgain}}) {
        Overlay::Current().AddPicture({{}, {10, 10}}, std::make_shared<const Sprite>(sprite),
                                      White);
    }
    Draw();
    EXPECT_THAT(Pixel({5, 5}), Shows(Red));
    // Three sprites but two pictures: the copy is shared by picture, and neither the sprite nor
    // its border matters.
    EXPECT_EQ(renderer.GetStatistics().residentAssets, 2);
}

TEST_F(GlRendererTest, TextIsSizedAlignedAndOutlined) {
    const auto inkOf = [&](std::string_view text, TextStyle style, Color ink = White) {
        // Removes the text of the call before, which would add to the ink measured.
        Overlay::Current().Clear();
        Overlay::Current().AddText({{20, 50}, {120, 100}}, text, style);
        Draw();
        return BoxOf(ink);
    };
    const Bounds capital = inkOf("H", {50});
    EXPECT_THAT(capital.center, Testing::IsNear(Vec3(80, 100, 0), 1));
    EXPECT_NEAR(capital.extents.y, 17, 1);
    // The second line adds 60 pixels to the height, 1.2 times the text size, and so 30 to the
    // extent of 17.
    EXPECT_NEAR(inkOf("H\nH", {50}).extents.y, 47, 1);
    EXPECT_NEAR(inkOf("H H", {50, White, TextAlign::Left}).Min().x, 24, 2);
    EXPECT_NEAR(inkOf("H H", {50, White, TextAlign::Right}).Max().x, 136, 2);
    // An outline of 0.1 of the size is 5 pixels on each side: 17 + 5 = 22.
    EXPECT_NEAR(inkOf("H", {50, White, TextAlign::Center, 0.1f, Red}, Red).extents.y, 22, 1);
    // The accent must not change the width, which shows that the letter is found as one character.
    EXPECT_NEAR(inkOf("É", {50}).extents.x, inkOf("E", {50}).extents.x, 1);
    EXPECT_GT(inkOf("H\xf0", {50}).extents.y, 0); // cut off in the middle of a character
}

TEST_F(GlRendererTest, WorldTextReadsUprightAndIsHiddenByWhatIsInFront) {
    const auto text = scene.CreateObject()->AddComponent<WorldText>();
    text->text = "L";
    text->style = {10, Green};
    // Lays the text flat so that it faces the camera overhead.
    text->GetTransform().SetRotation(Euler(90, 0, 0));
    Draw();
    const Bounds letter = BoxOf(Green);
    // An L has ink at the lower left and lower right and none at the upper right. A mirrored or
    // upside-down letter fails one of these three checks.
    EXPECT_THAT(Pixel(letter.Min() + 5.0f), Shows(Green));
    EXPECT_THAT(Pixel({letter.Max().x - 5, letter.Min().y + 5}), Shows(Green));
    EXPECT_THAT(Pixel(letter.Max() - 5.0f), Shows(Black));

    // Lies between the camera and the letter and covers it completely.
    QueueTile({0, 1, 0}, 12, Flat(Red));
    Draw();
    EXPECT_EQ(BoxOf(Green).extents, Vec3{});
}

TEST_F(GlRendererTest, DebugShapesShowThroughTheWorld) {
    // Above the shapes and larger than the view, so it would hide them if depth counted.
    QueueTile({0, 1, 0}, 30, Flat(Blue));
    DebugDraw::Current().SetVisible(true);
    DebugDraw::Current().WireSphere({}, 5, Red);
    DebugDraw::Current().Sphere({2, 0, 2}, 1, Green);
    Draw();
    // A radius of 5 units is 50 pixels.
    EXPECT_THAT(BoxOf(Red).extents, Testing::IsNear(Vec3(50, 50, 0), 1.5f));
    EXPECT_THAT(Ground(2.5f, 2.5f), Shows(Green));
}

TEST_F(GlRendererTest, APictureIsEncodedAsItWasDrawn) {
    // Off centre on both axes, so a flipped picture would not match.
    QueueTile({3, 0, 5}, 4, Flat(Red));
    Draw();
    tempAssets.Write("shot.png", renderer.EncodePng());
    // PNG is lossless, so the bytes must match exactly, row order included.
    EXPECT_TRUE(store.Load<Sprite>("shot.png")->picture->pixels == picture.pixels);
}

} // namespace
} // namespace Engine
