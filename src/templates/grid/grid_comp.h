#pragma once

#include "ecs/entity.h"
#include "engine/scene/transform.h"
#include "lib/math/vector2i.h"
#include "templates/names.h"

#include <span>
#include <vector>

namespace VemorGame::Templates::Grid {

/// Equal cells in the horizontal plane of an object, centred on its origin. Each holds at most one
/// entity. A Vector2i's y stands for z. Reading outside the grid gives Entity::Null; writing there
/// throws IndexError.
struct GridComp {
    struct HitInfo {
        Entity entity = Entity::Null;
        Vector2i pos;
    };

    int sizeX = 0;
    int sizeZ = 0;
    Vec2 cellSize{};                        // along x and z, in local units
    std::vector<std::vector<Entity>> cells; // [x][z]
    Ref<Transform> transform;

    void Describe(Fields& fields);

    // The cell's centre.
    Vec3 GridPosToLocalPos(int x, int z) const;
    Vec3 GridPosToLocalPos(Vector2i pos) const { return GridPosToLocalPos(pos.x, pos.y); }
    Vec3 GridPosToWorldPos(int x, int z) const;
    Vec3 GridPosToWorldPos(Vector2i pos) const { return GridPosToWorldPos(pos.x, pos.y); }

    // The result may lie outside the grid. A point on a border belongs to the even index.
    Vector2i LocalPosToGridPos(const Vec3& p) const;
    Vector2i WorldPosToGridPos(const Vec3& p) const;

    // The centre of the nearest cell inside the grid.
    Vec3 SnapLocalPos(const Vec3& p) const;
    Vec3 SnapWorldPos(const Vec3& p) const;

    bool IsOutOfBounds(int x, int z) const { return x < 0 || z < 0 || x >= sizeX || z >= sizeZ; }
    bool IsOutOfBounds(Vector2i pos) const { return IsOutOfBounds(pos.x, pos.y); }

    Entity GetCell(int x, int z) const;
    Entity GetCell(Vector2i pos) const { return GetCell(pos.x, pos.y); }
    bool IsEmpty(int x, int z) const { return GetCell(x, z).IsNull(); }
    bool IsEmpty(Vector2i pos) const { return IsEmpty(pos.x, pos.y); }

    void SetCell(int x, int z, Entity entity);
    void SetCell(Vector2i pos, Entity entity) { SetCell(pos.x, pos.y, entity); }
    void SetEmpty(int x, int z) { SetCell(x, z, Entity::Null); }
    void SetEmpty(Vector2i pos) { SetEmpty(pos.x, pos.y); }

    /// Steps by `dir` to the first occupied cell, or off the grid. A zero direction tests one cell.
    bool RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo, bool ignoreStartPos) const;
    bool RayCast(int x, int z, Vector2i dir, HitInfo& hitInfo, bool ignoreStartPos) const {
        return RayCast({x, z}, dir, hitInfo, ignoreStartPos);
    }

    /// The 4 cells at the sides, clockwise from the left one.
    void GetNeighbors(Vector2i pos, std::span<Entity> results) const;
    void GetNeighbors(int x, int z, std::span<Entity> results) const {
        GetNeighbors({x, z}, results);
    }

    /// The 8 cells all round, in the same order.
    void GetNeighborsAll(Vector2i pos, std::span<Entity> results) const;
    void GetNeighborsAll(int x, int z, std::span<Entity> results) const {
        GetNeighborsAll({x, z}, results);
    }
};

/// A member of a grid. Nothing keeps it in step with later changes to the cells.
struct GridPositionComp {
    Entity grid;
    Vector2i gridPos;
};

} // namespace VemorGame::Templates::Grid
