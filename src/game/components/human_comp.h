#pragma once

#include "game/shared/human_info.h"

namespace Engine {
class Collider;
}

namespace VemorGame::Components {

struct HumanComp {
    HumanInfo::Type type = HumanInfo::Type::Player;
    Ref<Collider> collider;
};

/// On both humans of a fight.
struct KilledComp {
    float timer = 0.0f; // seconds left to live
};

} // namespace VemorGame::Components
