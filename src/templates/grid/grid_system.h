#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "templates/grid/grid_comp.h"

namespace VemorGame::Templates::Grid {

/// Puts each member on the cell that it stands in, once, as a child of the grid. Register it after
/// LevelLoadingSystem. A member outside its grid throws IndexError.
class GridSystem final : public System {
public:
    void Awake() override;

private:
    Injected<Filter<GridPositionComp, TransformComp>> gridElementsFilter{this};
};

} // namespace VemorGame::Templates::Grid
