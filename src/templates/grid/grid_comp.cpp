/*
 * Converts between cell indices, the grid's local space and the world, and reads and writes the
 * cells. The world conversions wrap the local ones in the grid's transform, which must therefore
 * be set before they are used; the local ones need only the sizes. Neighbour reads and ray casts
 * go through GetCell, so they may run off the grid.
 */
#include "templates/grid/grid_comp.h"

#include "engine/core/checked_index.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace VemorGame::Templates::Grid {
namespace {

constexpr Vector2i Sides[] = {Vector2i::Left, Vector2i::Up, Vector2i::Right, Vector2i::Down};
constexpr Vector2i AllRound[] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                 {1, 0},  {1, -1}, {0, -1}, {-1, -1}};

/// The index, whole or not, that lies at the grid's origin.
float MiddleIndex(int cellCount) {
    // With 5 cells this is 2, so cell 2 is centred on the origin. With 4 it is 1.5, and the origin
    // lies on the border between cells 1 and 2.
    return static_cast<float>(cellCount - 1) * 0.5f;
}

int NearestIndex(float coordinate, float cellWidth, int cellCount) {
    constexpr float Furthest = 1e9f; // still fits an int
    // Reverses GridPosToLocalPos: with 5 cells of width 2, a coordinate of 3.2 gives 1.6 + 2 =
    // 3.6, which rounds to index 4.
    const float index = std::nearbyint(coordinate / cellWidth + MiddleIndex(cellCount));
    // The limits must be applied before the cast, since converting a float beyond the range of int
    // is undefined. A NaN, as from 0 / 0, comes out of fmax as -1e9 and so counts as out of
    // bounds.
    return static_cast<int>(std::fmin(std::fmax(index, -Furthest), Furthest));
}

void ReadAround(const GridComp& grid, Vector2i pos, std::span<const Vector2i> offsets,
                std::span<Entity> results) {
    // The results need room for as many entries as there are offsets, 4 or 8; further entries are
    // left as they were.
    for (int i = 0; i < Count(offsets); ++i) {
        At(results, i) = grid.GetCell(pos + At(offsets, i));
    }
}

} // namespace

void GridComp::Describe(Fields& fields) {
    fields("sizeX", sizeX);
    fields("sizeZ", sizeZ);
    fields("cellSize", cellSize);
    fields("transform", transform);
}

Vec3 GridComp::GridPosToLocalPos(int x, int z) const {
    return {cellSize.x * (static_cast<float>(x) - MiddleIndex(sizeX)), 0.0f,
            cellSize.y * (static_cast<float>(z) - MiddleIndex(sizeZ))};
}

Vec3 GridComp::GridPosToWorldPos(int x, int z) const {
    return transform->TransformPoint(GridPosToLocalPos(x, z));
}

Vector2i GridComp::LocalPosToGridPos(const Vec3& p) const {
    return {NearestIndex(p.x, cellSize.x, sizeX), NearestIndex(p.z, cellSize.y, sizeZ)};
}

Vector2i GridComp::WorldPosToGridPos(const Vec3& p) const {
    return LocalPosToGridPos(transform->InverseTransformPoint(p));
}

Vec3 GridComp::SnapLocalPos(const Vec3& p) const {
    const Vector2i pos = LocalPosToGridPos(p);
    // In a grid of 5, index 7 becomes 4 and index -2 becomes 0.
    return GridPosToLocalPos(std::max(0, std::min(pos.x, sizeX - 1)),
                             std::max(0, std::min(pos.y, sizeZ - 1)));
}

Vec3 GridComp::SnapWorldPos(const Vec3& p) const {
    return transform->TransformPoint(SnapLocalPos(transform->InverseTransformPoint(p)));
}

Entity GridComp::GetCell(int x, int z) const {
    // The bounds come from sizeX and sizeZ, so the cells must already have those dimensions, as
    // GridSerialized::AddComponent gives them.
    return IsOutOfBounds(x, z) ? Entity::Null : At(At(cells, x), z);
}

void GridComp::SetCell(int x, int z, Entity entity) {
    At(At(cells, x), z) = entity;
}

bool GridComp::RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo,
                       bool ignoreStartPos) const {
    Vector2i pos = ignoreStartPos ? startPos + dir : startPos;
    // Two tests guard against an endless loop: a zero direction would stay on an empty cell, and
    // cells outside read as empty, so IsEmpty alone would never stop a ray that has left the grid.
    while (dir != Vector2i::Zero && !IsOutOfBounds(pos) && IsEmpty(pos)) {
        pos = pos + dir;
    }
    // A miss also overwrites hitInfo, so no earlier hit is left in it.
    hitInfo = IsEmpty(pos) ? HitInfo{} : HitInfo{GetCell(pos), pos};
    return !hitInfo.entity.IsNull();
}

void GridComp::GetNeighbors(Vector2i pos, std::span<Entity> results) const {
    ReadAround(*this, pos, Sides, results);
}

void GridComp::GetNeighborsAll(Vector2i pos, std::span<Entity> results) const {
    ReadAround(*this, pos, AllRound, results);
}

} // namespace VemorGame::Templates::Grid
