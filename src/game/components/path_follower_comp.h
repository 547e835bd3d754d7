#pragma once

#include "ecs/entity.h"
#include "game/components/bridge_path.h"
#include "game/path/path_walker.h"

#include <memory>

namespace VemorGame::Components {

/// A human on a bridge.
struct PathFollowerComp {
    std::shared_ptr<const BridgePath> path;
    Entity targetGenerator;
    PathWalker walker;
    Vec3 offset{}; // x to the route's right; y and z along the world's axes
};

} // namespace VemorGame::Components
