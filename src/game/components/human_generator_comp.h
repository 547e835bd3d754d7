#pragma once

#include "ecs/entity.h"
#include "game/shared/circle_formation.h"
#include "game/shared/human_info.h"

namespace Engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace Engine

namespace VemorGame::Components {

/// A tower and the humans who stand around it.
struct HumanGeneratorComp {
    Vec3 pos{}; // as authored; bridges start and end on the circle of `radius` around it
    CircleFormation formation;
    HumanInfo::Type type = HumanInfo::Type::Player; // the owner
    std::vector<Entity> humans;                     // human i stands on slot i
    float radius = 0.0f;
    int nHumans = 0;                // placed at the level's start
    Ref<Transform> groundTransform; // the slots are measured from here, wherever it is now
    std::vector<Ref<MeshRenderer>> colorMeshRenderers;
    Ref<SkinnedMeshRenderer> flagMeshRenderer;

    bool HasRoom() const { return humans.size() < formation.localPositions.size(); }

    /// The point `distance` from the centre in the direction of `point`.
    Vec3 PointTowards(const Vec3& point, float distance) const {
        return pos + Normalized(point - pos) * distance;
    }

    /// Gives the coloured parts and the flag that side's material.
    void Paint(const HumanInfo& side) const;
};

} // namespace VemorGame::Components
