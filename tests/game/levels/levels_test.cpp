/*
 * Plays and measures the designed and the repeated levels as parameterised tests. A fixture boots
 * the level through the game's own save and start, and some tests then give the window a shape. A
 * scripted player has to win, an idle one must neither win nor lose at once, and the layout tests
 * look at what the pieces cover on the screen, at the enemy's routes and at the size of the crowd.
 * The reach tests drag between towers as a finger would. Towers are named by their place on the
 * ground in failures, so that they can be found in the level's file.
 */
#include "engine/assets/mesh.h"
#include "engine/assets/scene_loader.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/components/bridge_comps.h"
#include "game/components/bridge_path.h"
#include "game/components/multiplication_comps.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"
#include "game/levels/listed_level.h"
#include "game/levels/scripted_player.h"
#include "game/scene/custom_scene_manager.h"
#include "game/shared/physics_layers.h"
#include "game/systems/ai_system.h"
#include "lib/save/data_manager.h"
#include "support/math_matchers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace VemorGame {
namespace {

// The shapes of today's phones, held either way, and of a tablet.
constexpr Vec2 Phone922{540, 1320};
constexpr Vec2 Phone921{540, 1260};
constexpr Vec2 Phone9195{540, 1170};
constexpr Vec2 Phone916{540, 960}; // the default window's
constexpr Vec2 Tablet34{768, 1024};
constexpr Vec2 Landscape169{1280, 720};
constexpr Vec2 Landscape219{2520, 1080};
constexpr Vec2 EveryShape[]{Phone922, Phone921,     Phone9195,   Phone916,
                            Tablet34, Landscape169, Landscape219};

/// Boots into a level of the list that the level tests play.
class ListedLevelFixture : public GameTest {
protected:
    ListedLevelFixture() : GameTest(LevelAssetFolder()) {}

    void BootLevel(const ListedLevel& level) {
        // The level is chosen through the save, so it must be written before Boot, which unloads
        // the data and starts from what is saved.
        Game::CustomSceneManager::SetLastUnlockedLevel(level.levelNo);
        DataManager::Save();
        Boot();
        // A fatal failure inside Boot returns from Boot alone, so it has to be asked for here.
        if (HasFatalFailure()) {
            return; // with the refusal of the level's load
        }
        ASSERT_EQ(SceneLoader::Current().ScenePath(), level.scenePath);
        // Seeding must come after the boot; any earlier and the boot could replace the seed, and
        // runs of the same level would differ.
        Random::Seed(1); // the shuffle of the repeated levels has set a seed of its own
    }

    const LevelState& State() const { return scene.FindFirst<LevelController>()->State(); }
};

class ListedLevelTest : public ListedLevelFixture, public testing::WithParamInterface<ListedLevel> {
protected:
    void SetUp() override { BootLevel(GetParam()); }
};

/// A listed level in a window of the given shape.
class ListedLevelOnScreenTest : public ListedLevelFixture,
                                public testing::WithParamInterface<std::tuple<ListedLevel, Vec2>> {
protected:
    void SetUp() override {
        BootLevel(std::get<0>(GetParam()));
        // The window changes once the level is up, and a frame then runs in the new shape before
        // the test begins.
        Resize(std::get<1>(GetParam()));
        RunFrames();
    }
};

std::string LevelAndWindowName(const testing::TestParamInfo<std::tuple<ListedLevel, Vec2>>& info) {
    const auto& [level, window] = info.param;
    // The sizes are whole numbers held as floats and print without a decimal point, giving an
    // ending such as "_540x960". A point would not be allowed in a GoogleTest name.
    return fmt::format("{}_{}x{}", NameOf(level), window.x, window.y);
}

std::string_view SideName(Side side) {
    const auto names = NamesOf(side);
    // The side is looked up by value, so the order of the names does not matter, but the value
    // must be among them, as the result is used unchecked.
    return std::ranges::find(names, side, &EnumName<Side>::value)->name;
}

/// As a failure names a tower: "the tower at 3.5, 9", by its place on the ground.
std::string TowerAt(const HumanGeneratorComp& tower) {
    return fmt::format("the tower at {}, {}", tower.pos.x, tower.pos.z);
}

/// Who holds each tower, as "the tower at 0, -1 is Natural's, with 92 humans", in the order of the
/// level's file.
std::string Holders() {
    std::vector<std::string> holders;
    for (Entity entity : EntitiesWith<HumanGeneratorComp>()) {
        const HumanGeneratorComp& tower = entity.GetComponent<HumanGeneratorComp>();
        holders.push_back(fmt::format("{} is {}'s, with {} humans", TowerAt(tower),
                                      SideName(tower.type), Count(tower.humans)));
    }
    return fmt::format("{}", fmt::join(holders, "; "));
}

using LevelPlayTest = ListedLevelOnScreenTest;

TEST_P(LevelPlayTest, ASensiblePlayerWins) {
    constexpr float Delta = 1.0f / 30.0f; // a slow phone's frames, and half the work
    constexpr float TimeLimit = 240.0f;
    // A reference, so the loop sees the state change while the level runs.
    const LevelState& state = State();
    ScriptedPlayer player;
    float seconds = 0.0f;
    // The player acts before the frame that carries out its input. At 30 frames a second the limit
    // comes to about 7200 frames, and a level that is still undecided by then fails as "neither
    // won nor lost".
    for (; seconds < TimeLimit && !state.IsLevelOver(); seconds += Delta) {
        player.Act(Delta);
        runtime.RunFrame(Delta);
    }
    RecordProperty("seconds", static_cast<int>(seconds));
    EXPECT_TRUE(state.levelCompleted)
        << fmt::format("it is {} after {:.1f} s, when {}",
                       state.levelFailed ? "lost" : "neither won nor lost", seconds, Holders());
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelPlayTest,
                         testing::Combine(testing::ValuesIn(DesignedLevels()),
                                          testing::Values(Phone916)),
                         LevelAndWindowName);
// With the enemy at full pace, as the levels past the list's end all are.
INSTANTIATE_TEST_SUITE_P(Repeated, LevelPlayTest,
                         testing::Combine(testing::ValuesIn(RepeatedLevels()),
                                          testing::Values(Phone916)),
                         LevelAndWindowName);
// Together with the shape of the Listed tests, a designed level is played in four shapes.
INSTANTIATE_TEST_SUITE_P(TallAndWide, LevelPlayTest,
                         testing::Combine(testing::ValuesIn(DesignedLevels()),
                                          testing::Values(Phone921, Landscape169, Landscape219)),
                         LevelAndWindowName);

using LevelIdleTest = ListedLevelTest;

TEST_P(LevelIdleTest, AnIdlePlayerDoesNotWinNorLoseAtOnce) {
    const auto idle = [this](float seconds) {
        constexpr float Delta = 0.1f;
        // Steps of 0.1 s make about 60 frames of the first 6 s. The second call goes on from
        // there, to about 30 s in all.
        for (; seconds > 0.0f; seconds -= Delta) {
            runtime.RunFrame(Delta);
        }
    };
    idle(6.0f);
    EXPECT_FALSE(State().IsLevelOver()) << "it is over within 6 s of doing nothing";
    idle(24.0f);
    // By now a loss is accepted; just a win would be wrong.
    EXPECT_FALSE(State().levelCompleted) << "doing nothing wins it";
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelIdleTest, testing::ValuesIn(DesignedLevels()), LevelTestName);
INSTANTIATE_TEST_SUITE_P(Repeated, LevelIdleTest, testing::ValuesIn(RepeatedLevels()),
                         LevelTestName);

Object& ViewOf(Entity entity) {
    return entity.GetComponent<TransformComp>().transform->Owner();
}

/// What a tower or a gate covers of the screen, but for the haze of its surf. In pixels; z is
/// depth.
Bounds ScreenBounds(const Object& piece) {
    const Camera& camera = *Camera::Main();
    // The bounds start as the point where the piece stands, so a piece without meshes still has a
    // place on the screen. Starting from empty bounds at 0, 0 would stretch each piece to the
    // corner of the window.
    Bounds bounds{camera.WorldToScreenPoint(piece.GetTransform().Position())};
    const auto cover = [&](const Component& renderer, const Mesh& mesh) {
        // Each vertex is projected, rather than the corners of a box around the mesh, since such a
        // box would cover more of the screen than the piece does.
        for (const Vec3& vertex : mesh.positions) {
            bounds.Encapsulate(
                {camera.WorldToScreenPoint(renderer.GetTransform().TransformPoint(vertex))});
        }
    };
    for (Ref<MeshRenderer> part : piece.GetComponentsInChildren<MeshRenderer>()) {
        if (part->Owner().Name() != "Surf") {
            cover(*part, *part->mesh);
        }
    }
    for (Ref<SkinnedMeshRenderer> part : piece.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // The mesh is baked first, so that the vertices are those of the present pose and not of
        // the resting one.
        cover(*part, *part->BakeMesh());
    }
    return bounds;
}

class LevelLayoutTest : public ListedLevelTest {
protected:
    /// The towers, and the gates as they stand when raised.
    static std::vector<Entity> Pieces() {
        std::vector<Entity> pieces = EntitiesWith<HumanGeneratorComp>();
        for (Entity gate : EntitiesWith<MultiplicationComp>()) {
            // This moves the gates in the scene itself. The test calls it anew for each window,
            // after the frames for that window have run.
            Transform& transform = ViewOf(gate).GetTransform();
            transform.SetPosition(Flattened(transform.Position()));
            pieces.push_back(gate);
        }
        return pieces;
    }

    static void ExpectOnTheScreen(const Bounds& piece, Vec2 window) {
        // As shares of the window, 0 to 1 is on the screen for any shape. In a window 540 wide, a
        // piece that starts at x = -27 has a low of -0.05 and fails.
        const Vec2 low = Vec2(piece.Min()) / window;
        const Vec2 high = Vec2(piece.Max()) / window;
        EXPECT_GE(std::min(low.x, low.y), 0.0f) << "it reaches off the screen";
        EXPECT_LE(std::max(high.x, high.y), 1.0f) << "it reaches off the screen";
    }

    void ExpectClearOfTheHud(const Bounds& piece) const {
        for (Ref<Image> image : scene.FindAll<Image>()) {
            if (image->IsEnabled()) {
                const RectTransform& rect = *image->Owner().GetComponent<RectTransform>();
                // The point of the piece's box that is nearest to the image's centre. If the two
                // upright boxes overlap at all, this point lies inside the image, so one test is
                // enough. For a centre at 50, 900 and a piece from 100, 800 to 200, 950 it is 100,
                // 900, which an image 120 wide and 40 high contains.
                const Vec2 nearest =
                    glm::clamp(rect.ScreenCenter(), Vec2(piece.Min()), Vec2(piece.Max()));
                EXPECT_FALSE(rect.ContainsScreenPoint(nearest))
                    << "it lies under " << image->Owner().Name();
            }
        }
    }

    static void ExpectNoTowerInFront(const Object& piece) {
        const Camera& camera = *Camera::Main();
        const Vec2 foot = camera.WorldToScreenPoint(piece.GetTransform().Position());
        // The ray goes through the foot of the piece and sees towers alone, as the mask leaves out
        // the other layers. Hitting nothing is fine, and so is hitting the piece itself. The
        // collider may sit on a child, so the object that holds the entity is looked up before the
        // comparison.
        const auto hit =
            Physics::Current().RayCast(camera.ScreenPointToRay(foot), camera.farClip,
                                       Layers::Current().Mask({PhysicsLayers::HumanGenerator}));
        EXPECT_TRUE(!hit ||
                    &hit->collider->Owner().GetComponentInParent<GameObjectEntity>()->Owner() ==
                        &piece)
            << "another tower stands in front of it";
    }
};

TEST_P(LevelLayoutTest, EverythingIsInPlainViewAndFillsAWindowOfAnyShape) {
    constexpr float LeastFill = 0.7f; // of the window's width or height
    RunSeconds(0.5f);                 // for the curtain to lift
    for (const Vec2 window : EveryShape) {
        Resize(window);
        RunFrames();
        // Starts at the middle of the window, a point that adds nothing to pieces spread around
        // it.
        Bounds all{Vec3(window * 0.5f, 0.0f)};
        for (Entity entity : Pieces()) {
            const Object& piece = ViewOf(entity);
            const Vec3 place = piece.GetTransform().Position();
            SCOPED_TRACE(fmt::format("at {}, {} in {}x{}", place.x, place.z, window.x, window.y));
            const Bounds bounds = ScreenBounds(piece);
            ExpectOnTheScreen(bounds, window);
            ExpectClearOfTheHud(bounds);
            ExpectNoTowerInFront(piece);
            all.Encapsulate(bounds);
        }
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        const Vec2 spread = Vec2(all.Max() - all.Min()) / window;
        // One direction is enough: pieces that span 300 by 720 pixels of a 540x960 window fill
        // 0.56 of its width and 0.75 of its height, and pass.
        EXPECT_GE(std::max(spread.x, spread.y), LeastFill)
            << fmt::format("the pieces span less than {}% of its width and of its height",
                           std::lround(LeastFill * 100.0f));
    }
}

TEST_P(LevelLayoutTest, TheEnemyHasAClearRouteBetweenAnyTwoTowers) {
    const int towerCount = CountOf<HumanGeneratorComp>();
    // Tower(index) reads the same list, so towers[i] and Tower(i) are the same tower as long as no
    // frame runs in between.
    const std::vector<Entity> towers = EntitiesWith<HumanGeneratorComp>();
    for (int from = 0; from < towerCount; ++from) {
        // Both directions are tried, which makes 6 routes for 3 towers.
        for (int to = 0; to < towerCount; ++to) {
            if (from == to) {
                continue;
            }
            SCOPED_TRACE(fmt::format("from {} to {}", TowerAt(Tower(from)), TowerAt(Tower(to))));
            const std::vector<Vec3> route = AiSystem::GetPath(towers[from], towers[to]);
            // A fatal assertion, because a missing route has no points, and the check below would
            // pass for an empty one.
            ASSERT_GE(Count(route), BridgePath::MinPoints) << "there is no route";
            // The two towers at the ends are included, so the route's points must lie outside
            // their radius as well.
            for (int other = 0; other < towerCount; ++other) {
                const HumanGeneratorComp& tower = Tower(other);
                EXPECT_TRUE(std::ranges::all_of(route,
                                                [&](const Vec3& point) {
                                                    return glm::distance(point, tower.pos) >
                                                           tower.radius;
                                                }))
                    << "it crosses " << TowerAt(tower);
            }
        }
    }
}

TEST_P(LevelLayoutTest, ItsCrowdIsOneThatASlowMachineCanDraw) {
    constexpr int MostHumans = 350;
    int capacity = 0;
    for (Entity entity : EntitiesWith<HumanGeneratorComp>()) {
        // Counts the places in the formation and not the humans present, since a tower fills up
        // during play. Three towers with 92 places make 276 and pass; a fourth makes 368 and
        // fails.
        capacity += Count(entity.GetComponent<HumanGeneratorComp>().formation.localPositions);
    }
    EXPECT_LE(capacity, MostHumans) << "its towers hold too many humans";
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelLayoutTest, testing::ValuesIn(DesignedLevels()),
                         LevelTestName);

class LevelReachTest : public ListedLevelOnScreenTest {
protected:
    /// The middle of what can be seen of it, in pixels.
    static Vec2 VisibleMiddle(Entity piece) { return ScreenBounds(ViewOf(piece)).center; }

    /// Presses at one point, drags on the screen to the other and lets go there.
    void Drag(Vec2 from, Vec2 to) {
        constexpr int Moves = 12;
        PointerDown(from);
        RunFrames();
        // Starting at 1 and ending at Moves puts the last move exactly on the target, where the
        // pointer is then released. A drag of 120 pixels goes in steps of 10, with a frame for
        // each.
        for (int i = 1; i <= Moves; ++i) {
            PointerMove(Lerp(from, to, static_cast<float>(i) / Moves));
            RunFrames();
        }
        PointerUp(to);
        RunFrames();
    }

    static bool HasBridge(Entity from, Entity to) {
        return std::ranges::any_of(EntitiesWith<BridgeGeneratorComp>(), [&](Entity bridge) {
            const auto& comp = bridge.GetComponent<BridgeComp>();
            // The direction counts: a bridge from the target back to the start is not a match.
            return comp.fromGenerator == from && comp.toGenerator == to;
        });
    }
};

// The release finds its tower with the same cast as the press, so every tower is shown to be
// within a finger's reach at the middle of what can be seen of it.
TEST_P(LevelReachTest, ADragFromAnOwnTowerReachesEveryOtherAtItsVisibleMiddle) {
    RunSeconds(0.5f); // for the curtain to lift
    const std::vector<Entity> towers = EntitiesWith<HumanGeneratorComp>();
    const auto own = std::ranges::find_if(towers, [](Entity tower) {
        return tower.GetComponent<HumanGeneratorComp>().type == Side::Player;
    });
    ASSERT_NE(own, towers.end()) << "the player has no tower to drag from";
    // The first tower of the player's in the file's order. The player's other towers, if there are
    // any, are targets like the rest.
    const Entity home = *own;
    for (Entity tower : towers) {
        if (tower != home) {
            const Vec3 place = TransformOf(tower).Position();
            SCOPED_TRACE(fmt::format("to the tower at {}, {}", place.x, place.z));
            // Both middles are measured anew for each drag, since frames have run since the last
            // one. The bridges of earlier drags are not cleared away, so the check asks for the
            // one between these two towers.
            Drag(VisibleMiddle(home), VisibleMiddle(tower));
            EXPECT_TRUE(HasBridge(home, tower)) << "the drag draws no bridge";
        }
    }
}

// Each designed level is tried in all seven shapes, because the shape decides what hides a tower
// and where its visible middle lies.
INSTANTIATE_TEST_SUITE_P(Listed, LevelReachTest,
                         testing::Combine(testing::ValuesIn(DesignedLevels()),
                                          testing::ValuesIn(EveryShape)),
                         LevelAndWindowName);

} // namespace
} // namespace VemorGame
