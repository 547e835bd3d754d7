/*
 * Turns a floor plan into a Detour mesh by way of a grid of cells. LayGround rasterizes the areas,
 * CutObstacles marks covered cells as unwalkable, TracePolygons joins the remaining cells into
 * polygons, and ToDetour packs these into one tile. Obstacles must be cut once all areas are down
 * and before regions are formed. Failed library calls throw through Require, and Owned pointers
 * then free the intermediate results.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include "engine/core/errors.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr float FinestCell = 0.125f;
constexpr float MaxCellsAcross = 1024.0f; // larger ground gets coarser cells
/// In cells. Low, because a path round an obstacle is only as round as its outline.
constexpr float MaxOutlineError = 0.8f;

// The plan is flat, so the vertical measures only have to let everything through.
constexpr float CellHeight = 0.01f;
// Half the height of the slab around the plan, which gives the grid 20 cells of height instead of
// none.
constexpr float HalfThickness = 0.1f;
constexpr int WalkerHeight = 3; // cells
constexpr int WalkerClimb = 1;  // cells

// Recast has a separate free function for each type, so the deleter is stored in the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw InvalidOperationError("the navigation mesh could not be baked");
    }
}

/// Recast keeps area 0 for ground that cannot be walked on.
unsigned char RecastArea(int type) {
    return static_cast<unsigned char>(type + 1);
}

// Undoes the shift of RecastArea: type 3 is area 4 and gets flag 8. Area 0 must not come here.
unsigned short FlagOf(unsigned char recastArea) {
    return static_cast<unsigned short>(1u << (recastArea - 1));
}

Owned<rcCompactHeightfield> LayGround(rcContext& context, const FloorPlan& plan) {
    const Bounds bounds = plan.AreaBounds();
    const Vec3 min = bounds.Min() - Axis::Up * HalfThickness;
    const Vec3 max = bounds.Max() + Axis::Up * HalfThickness;
    const Vec3 size = max - min;
    // Ground 64 units across keeps cells of 0.125, while 256 units give 256 / 1024 = 0.25.
    const float cell = std::max(FinestCell, std::max(size.x, size.z) / MaxCellsAcross);
    int width = 0;
    int length = 0;
    rcCalcGridSize(glm::value_ptr(min), glm::value_ptr(max), cell, &width, &length);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // Ground narrower than half a cell rounds to 0 cells, hence the minimum of 1.
    Require(rcCreateHeightfield(&context, *field, std::max(width, 1), std::max(length, 1),
                                glm::value_ptr(min), glm::value_ptr(max), cell, CellHeight));
    for (const FloorPlan::Area& area : plan.areas) {
        constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
        const std::array<Vec3, 4> corners = area.outline.Corners();
        const unsigned char types[] = {RecastArea(area.type), RecastArea(area.type)};
        // Where areas overlap at the same height, Recast keeps the larger area number, so the
        // higher type wins.
        Require(rcRasterizeTriangles(&context, glm::value_ptr(corners[0]), 4, Triangles, types, 2,
                                     *field));
    }

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *field, *ground));
    return ground;
}

void CutObstacles(rcContext& context, const FloorPlan& plan, rcCompactHeightfield& ground) {
    for (const FloorPlan::Rectangle& box : plan.boxes) {
        const std::array<Vec3, 4> corners = box.Corners();
        // A cell is cut when its centre lies inside the shape. The heights span the whole slab, as
        // they do for the cylinders below.
        rcMarkConvexPolyArea(&context, glm::value_ptr(corners[0]), 4, -HalfThickness, HalfThickness,
                             RC_NULL_AREA, ground);
    }
    for (const FloorPlan::Circle& circle : plan.circles) {
        const Vec3 base = circle.center - Axis::Up * HalfThickness;
        rcMarkCylinderArea(&context, glm::value_ptr(base), circle.radius, 2.0f * HalfThickness,
                           RC_NULL_AREA, ground);
    }
}

// Monotone regions are the quickest, and put no vertex on open ground for a path to catch on.
Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& ground) {
    // Monotone regions need no distance field, so none is built first. With no minimum area, small
    // patches of ground survive too.
    Require(rcBuildRegionsMonotone(&context, ground, /*borderSize=*/0, /*minRegionArea=*/0,
                                   /*mergeRegionArea=*/0));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, ground, MaxOutlineError, /*maxEdgeLen=*/0, *outlines));
    // Obstacles can cover all the ground, which is a result and not a failure, so nothing is
    // thrown.
    if (outlines->nconts == 0) {
        return {nullptr, rcFreePolyMesh};
    }
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags for its user to fill, and a polygon without flags passes no query
    // filter.
    std::transform(polygons->areas, polygons->areas + polygons->npolys, polygons->flags, FlagOf);
    return polygons;
}

DetourMesh ToDetour(const rcPolyMesh& polygons) {
    // The parameters only borrow the polygons' arrays; dtCreateNavMeshData copies them into the
    // tile, so the polygons can go afterwards.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
    Require(dtStatusSucceed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

DetourMesh BakeNavMesh(const FloorPlan& plan) {
    if (!plan.areas.empty()) {
        // Without state, the context neither logs nor times.
        rcContext context(/*state=*/false);
        const Owned<rcCompactHeightfield> ground = LayGround(context, plan);
        CutObstacles(context, plan, *ground);
        if (const auto polygons = TracePolygons(context, *ground); polygons && polygons->npolys) {
            return ToDetour(*polygons);
        }
    }
    return {nullptr, dtFreeNavMesh};
}

} // namespace Engine
