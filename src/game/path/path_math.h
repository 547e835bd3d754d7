#pragma once

#include "game/path/path_walker.h"

#include <span>
#include <vector>

/// Walking along a polyline. An empty path is an IndexError.
namespace VemorGame::Templates::Path::PathMath {

PathWalker GetStartWalker(std::span<const Vec3> path);
PathWalker GetEndWalker(std::span<const Vec3> path);

/// True once the walker is at the end, where it stays. Segments of no length are passed over.
bool Walk(std::span<const Vec3> path, PathWalker& walker, float movement);

/// False when the walker ran past the start, which makes it the start walker.
bool WalkBack(std::span<const Vec3> path, PathWalker& walker, float movement);

Vec3 GetPosition(std::span<const Vec3> path, int currentIdx, float currentDistanceToIdx);
float GetLength(std::span<const Vec3> path);

/// A walker on the first of the nearest segments, with a `totalDistance` of 0. Needs two points.
PathWalker GetClosestPointOnPath(std::span<const Vec3> path, const Vec3& pos);

/// The points at each multiple of `spacing` along the path, then its end. The start is left out.
std::vector<Vec3> Resample(std::span<const Vec3> path, float spacing);

} // namespace VemorGame::Templates::Path::PathMath
