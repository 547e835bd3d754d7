/*
 * Turns authored grids and grid members into GridComp and GridPositionComp on their entities.
 * OnValidate limits the sizes and Spend charges the cells to the scene's budget; AddComponent
 * allocates by the same sizes without checking them again.
 */
#include "templates/grid/grid_serialized.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/scene/require_between.h"

namespace VemorGame::Templates::Grid {

Vec3 GridSerialized::SnapPosition(const Vec3& pos) const {
    // The transform is filled in on a copy, which leaves the authored grid unchanged.
    GridComp placed = grid;
    if (!placed.transform) {
        placed.transform = GetTransform();
    }
    return placed.SnapWorldPos(pos);
}

void GridSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("grid", grid);
}

void GridSerialized::OnValidate() {
    RequireBetween("grid.sizeX", grid.sizeX, 1, MostCells);
    RequireBetween("grid.sizeZ", grid.sizeZ, 1, MostCells);
}

void GridSerialized::Spend(SceneBudget& budget) const {
    // Both sizes are widened before the product is taken. A grid of 1000 by 1000 costs 1,000,000
    // cells, so four of them use up SceneCells.
    budget.Spend(SceneCells,
                 static_cast<std::size_t>(grid.sizeX) * static_cast<std::size_t>(grid.sizeZ));
}

void GridSerialized::AddComponent(Entity entity, World&) {
    const std::vector<Entity> column(static_cast<std::size_t>(grid.sizeZ), Entity::Null);
    GridComp& comp = entity.AddComponent<GridComp>();
    comp = grid;
    // Assigning the authored grid replaces the whole component, so the cells and the transform
    // have to be set after it.
    comp.cells.assign(static_cast<std::size_t>(grid.sizeX), column);
    comp.transform = GetTransform();
}

} // namespace VemorGame::Templates::Grid

using namespace VemorGame::Templates;

void GridPositionSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("owner", owner).NotNull().Holding<GameObjectEntity>(); // its entity is the grid
}

void GridPositionSerialized::AddComponent(Entity entity, World&) {
    // Only the owner's entity is read here; GridSystem::Awake fetches its GridComp later and sets
    // gridPos, which keeps its default until then.
    const Entity grid = owner->Owner().GetComponent<GameObjectEntity>()->entity;
    entity.AddComponent<Grid::GridPositionComp>() = {.grid = grid};
}
