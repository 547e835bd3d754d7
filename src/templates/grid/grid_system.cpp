/*
 * Finds each member's cell from its world position, makes it a child of the grid at that cell's
 * centre, and enters it in the cells.
 */
#include "templates/grid/grid_system.h"

namespace VemorGame::Templates::Grid {

void GridSystem::Awake() {
    for (int i : *gridElementsFilter) {
        GridPositionComp& member = gridElementsFilter->Get1(i);
        Transform& transform = *gridElementsFilter->Get2(i).transform;
        GridComp& grid = member.grid.GetComponent<GridComp>();

        // The world position has to be read before SetLocalPosition replaces it with the cell's
        // centre.
        member.gridPos = grid.WorldPosToGridPos(transform.Position());
        transform.SetParent(grid.transform);
        transform.SetLocalPosition(grid.GridPosToLocalPos(member.gridPos));
        grid.SetCell(member.gridPos, gridElementsFilter->GetEntity(i));
    }
}

} // namespace VemorGame::Templates::Grid
