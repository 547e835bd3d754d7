#pragma once

#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// The corners of the shortest path, if it is shorter than `lengthToBeat`.
///
/// Detour measures its way from the middle of one polygon edge to the next, and on open ground with
/// long edges it often passes an obstacle on the far side. This search measures true lines of
/// sight.
std::optional<std::vector<Vec3>> FindShortcut(const NavMesh& mesh, const NavMesh::Point& start,
                                              const NavMesh::Point& end,
                                              const dtQueryFilter& filter, float lengthToBeat);

} // namespace Engine
