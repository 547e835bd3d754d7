/*
 * Checks how a grid maps positions to cells, takes in its members and answers queries about its
 * cells. The fixture authors a board and its members as a scene and adds the level loading and
 * grid systems; Awake then creates the state that the tests read through entities. The pure
 * conversions need neither scene nor systems and are tested on plain grid values.
 */
#include "bridge/binding/game_object_entity.h"
#include "bridge/level/level_loading_system.h"
#include "ecs/system_manager.h"
#include "templates/grid/grid_serialized.h"
#include "templates/grid/grid_system.h"
#include "templates/templates_test.h"

namespace VemorGame::Templates::Grid {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

class GridTest : public Testing::TemplatesTest {
protected:
    /// A default grid at (10, 0, 0), turned right and doubled in size, after a member at each
    /// position.
    void LoadBoard(std::initializer_list<std::string> memberPositions) {
        // Members come before the board, so EntityAt counts them from 0 and the board's index
        // equals their number.
        std::string objects;
        for (const std::string& position : memberPositions) {
            objects += R"({"position": )" + position + R"(, "components": [
                {"type": "GameObjectEntity"}, {"type": "GridPositionSerialized", "owner": "/Board"}]},)";
        }
        LoadObjects(objects +
                    R"({"name": "Board", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
            "components": [{"type": "GameObjectEntity"}, {"type": "GridSerialized"}]})");
        // Awake is left to the caller, so that a test can expect it to throw.
        systems.AddSystem<LevelLoadingSystem>(0);
        systems.AddSystem<GridSystem>(0);
    }

    Entity EntityAt(std::size_t index) {
        return scene.FindAll<GameObjectEntity>().at(index)->entity;
    }

    GridComp& EmptyGrid() {
        LoadBoard({});
        systems.Awake();
        // Without members the board is the only entity, at index 0.
        return EntityAt(0).GetComponent<GridComp>();
    }

    World world;
    // Takes the world by reference, so the world has to be declared first.
    SystemManager systems{world};
};

TEST(GridCompTest, ConvertsBetweenCellsAndPositions) {
    const GridComp authored = GridSerialized().grid;
    // Four cells of width 2 and two of depth 3, centred on the origin: the centre of cell (0, 0)
    // is at x = (0 - 1.5) * 2 = -3 and z = (0 - 0.5) * 3 = -1.5.
    const GridComp grid{.sizeX = 4, .sizeZ = 2, .cellSize = {2, 3}};
    const struct {
        const GridComp& grid;
        Vector2i cell;
        Vec3 centre;
    } centres[] = {
        {authored, {0, 0}, {-2, 0, -2}},
        {authored, {2, 2}, {0, 0, 0}},
        {authored, {4, 4}, {2, 0, 2}},
        {grid, {0, 0}, {-3, 0, -1.5f}},
    };
    for (const auto& c : centres) {
        EXPECT_THAT(c.grid.GridPosToLocalPos(c.cell), IsNear(c.centre));
        EXPECT_EQ(c.grid.LocalPosToGridPos(c.centre).ToString(), c.cell.ToString());
    }

    const struct {
        Vec3 position;
        Vector2i cell;
        Vec3 snapped;
    } cases[] = {
        {{3, 7, 1.5f}, {3, 1}, {3, 0, 1.5f}},
        {{-2, 0, 0}, {0, 0}, {-3, 0, -1.5f}}, // borders go to the even index
        {{0, 0, 0.1f}, {2, 1}, {1, 0, 1.5f}},
        {{-21, 0, 31.5f}, {-9, 11}, {-3, 0, 1.5f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.LocalPosToGridPos(c.position).ToString(), c.cell.ToString());
        EXPECT_THAT(grid.SnapLocalPos(c.position), IsNear(c.snapped));
    }
    // Such a position is beyond the range of int, so snapping has to stay right where a plain
    // conversion to a cell index would overflow.
    EXPECT_THAT(grid.SnapLocalPos({1e30f, 0, -1e30f}), IsNear(Vec3(3, 0, -1.5f)));
}

TEST_F(GridTest, MembersMoveToTheirCellAndTheLaterOneHoldsIt) {
    // With the board turned and doubled, local x is -z / 2 and local z is (x - 10) / 2. The first
    // member is at local (1.9, 1.15), which is nearest to cell (4, 3); the second rounds to the
    // same cell.
    LoadBoard({"[12.3, 5, -3.8]", "[11.5, 0, -4.4]"});
    systems.Awake();

    const GridComp& grid = EntityAt(2).GetComponent<GridComp>();
    for (const Entity member : {EntityAt(0), EntityAt(1)}) {
        const Transform& transform = *member.GetComponent<TransformComp>().transform;
        EXPECT_EQ(member.GetComponent<GridPositionComp>().gridPos, Vector2i(4, 3));
        EXPECT_EQ(transform.Parent(), grid.transform);
        EXPECT_THAT(transform.Position(), IsNear(Vec3(12, 0, -4)));
    }
    // Both members keep the cell in their own component, but the grid stores one entity per cell.
    EXPECT_EQ(grid.GetCell(4, 3), EntityAt(1));
    EXPECT_THAT(grid.GridPosToWorldPos({4, 3}), IsNear(Vec3(12, 0, -4)));
}

TEST_F(GridTest, AMemberOutsideTheGridFails) {
    // Local z is 3.5, which lies beyond the last cell's centre at 2 and rounds to an index above
    // 4.
    LoadBoard({"[17, 0, 0]"});
    EXPECT_THROW(systems.Awake(), IndexError);
}

TEST_F(GridTest, TheAuthoredGridSnapsInItsOwnObject) {
    LoadBoard({});
    // World x = 99 is far outside and is clamped to the last row, local z = 2, so world x = 14.
    // World z = 1.7 is local x = -0.85, which snaps to -1 and so to world z = 2. This works
    // without Awake.
    EXPECT_THAT(scene.FindFirst<GridSerialized>()->SnapPosition({99, 1, 1.7f}),
                IsNear(Vec3(14, 0, 2)));
}

TEST_F(GridTest, ARayStopsAtTheFirstOccupiedCell) {
    GridComp& grid = EmptyGrid();
    grid.SetCell(1, 1, world.NewEntity());
    grid.SetCell(2, 1, world.NewEntity());
    grid.SetCell(3, 1, world.NewEntity());
    // Leaves a gap, so a ray from (1, 1) has to pass an empty cell before it hits (3, 1).
    grid.SetEmpty(2, 1);
    const struct {
        Vector2i start, dir;
        bool ignoreStart;
        std::optional<Vector2i> hit;
    } cases[] = {
        {{1, 1}, {1, 0}, false, {{1, 1}}}, {{1, 1}, {1, 0}, true, {{3, 1}}},
        {{3, 1}, {1, 0}, true, {}},        {{4, 4}, {-1, -1}, false, {{1, 1}}},
        {{-1, 1}, {1, 0}, false, {}},      {{0, 0}, {0, 0}, false, {}},
        {{1, 1}, {0, 0}, true, {{1, 1}}},
    };
    // Shared by all cases, so a miss has to reset what the previous hit left behind.
    GridComp::HitInfo hit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.ToString() + c.dir.ToString());
        EXPECT_EQ(grid.RayCast(c.start, c.dir, hit, c.ignoreStart), c.hit.has_value());
        EXPECT_EQ(hit.pos, c.hit.value_or(Vector2i::Zero));
        EXPECT_EQ(hit.entity, c.hit ? grid.GetCell(*c.hit) : Entity::Null);
    }
}

TEST_F(GridTest, NeighborsGoClockwiseFromTheLeftAndAreNullOutside) {
    GridComp& grid = EmptyGrid();
    for (int i = 0; i < 9; ++i) {
        // Fills the 3 x 3 corner block; i = 5 goes to cell (2, 1).
        grid.SetCell(i % 3, i / 3, world.NewEntity());
    }
    const auto at = [&](int x, int z) { return grid.GetCell(x, z); };
    std::array<Entity, 8> all;
    grid.GetNeighborsAll({1, 1}, all);
    EXPECT_THAT(all, ElementsAre(at(0, 1), at(0, 2), at(1, 2), at(2, 2), at(2, 1), at(2, 0),
                                 at(1, 0), at(0, 0)));
    std::array<Entity, 4> sides;
    grid.GetNeighbors({0, 1}, sides);
    // The cell is on the left border, so its first neighbor is outside and comes back as null,
    // keeping the other places in order.
    EXPECT_THAT(sides, ElementsAre(Entity::Null, at(0, 2), at(1, 1), at(0, 0)));
    for (const auto& [pos, empty] : {std::pair{Vector2i{2, 2}, false},
                                     {{3, 3}, true},
                                     {{-1, 0}, true},
                                     {{0, -1}, true},
                                     {{5, 0}, true},
                                     {{0, 5}, true}}) {
        EXPECT_EQ(grid.IsEmpty(pos), empty) << pos.ToString();
    }

    // Eight neighbors do not fit into a buffer of four.
    EXPECT_THROW(grid.GetNeighborsAll({1, 1}, sides), IndexError);
    // Unlike IsEmpty, changing a cell outside the grid is an error.
    EXPECT_THROW(grid.SetEmpty(0, 5), IndexError);
}

} // namespace
} // namespace VemorGame::Templates::Grid
