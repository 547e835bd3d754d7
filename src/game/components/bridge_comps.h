#pragma once

#include "ecs/entity.h"
#include "game/components/bridge_path.h"
#include "game/path/path_walker.h"
#include "game/shared/human_info.h"

#include <memory>

namespace Engine {
class LineRenderer;
}

// A bridge is drawn (BridgeComp alone), then grows (with BridgeGeneratorComp), then carries humans
// (with BridgeActiveComp).
namespace VemorGame::Components {

struct BridgeComp {
    std::shared_ptr<const BridgePath> path; // null while the player is still drawing
    Ref<LineRenderer> lineRenderer;
    HumanInfo::Type humanType = HumanInfo::Type::Player;
    Entity fromGenerator;
    Entity toGenerator;
};

struct BridgeGeneratorComp {
    PathWalker walker;  // the growing front
    float speed = 0.0f; // units per second
};

struct BridgeActiveComp {
    Entity lastHumanEntity; // the bridge stands until this one is across
};

} // namespace VemorGame::Components
