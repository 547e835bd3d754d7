#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/scene/scene_budget.h"
#include "templates/grid/grid_comp.h"

namespace VemorGame::Templates::Grid {

/// Makes its object a grid whose cells are all empty.
class GridSerialized final : public SerializedComponent {
public:
    /// Cells along either side: a million cells at most.
    static constexpr int MostCells = 1000;
    /// Of all grids of a scene, at 16 bytes each.
    static constexpr SceneCost SceneCells{"cells of grids", 4'000'000};

    GridComp grid{.sizeX = 5, .sizeZ = 5, .cellSize = {1.0f, 1.0f}};

    /// The nearest cell's centre in the world, before or after the conversion. The grid lies in the
    /// authored `transform` or, without one, in this object's.
    Vec3 SnapPosition(const Vec3& pos) const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::Templates::Grid

/// Makes its object a member of a grid, which GridSystem then puts on a cell.
class GridPositionSerialized final : public Vemor::VemorEcsEngineIntegration::SerializedComponent {
public:
    Engine::Ref<VemorGame::Templates::Grid::GridSerialized> owner;

    void Test() {}

    void Describe(Engine::Fields& fields) override;
    void AddComponent(Vemor::Ecs::Entity entity, Vemor::Ecs::World& world) override;
};
