#pragma once

#include "engine/navigation/floor_plan.h"

#include <DetourNavMesh.h>

#include <memory>

namespace Engine {

using DetourMesh = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

/// A flat mesh at height 0, whose polygons' flags have the bit of their area's type. Null when no
/// ground is left to walk on; throws InvalidOperationError for a plan too intricate to bake.
DetourMesh BakeNavMesh(const FloorPlan& plan);

} // namespace Engine
