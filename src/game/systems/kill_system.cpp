/*
 * Counts down the timer of each killed human and, once it is at zero or below, puts the side's
 * death effect where the human then is and destroys the entity.
 */
#include "game/systems/kill_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/core/frame_time.h"

namespace VemorGame::Systems {

void KillSystem::Update() {
    for (int i : *killedHumanFilter) {
        float& timer = killedHumanFilter->Get2(i).timer;
        timer -= Time::Delta();
        if (timer <= 0.0f) {
            const HumanInfo& side = prefabReferences->Side(killedHumanFilter->Get1(i).type);
            const Vec3 position = killedHumanFilter->Get3(i).transform->Position();
            GameObjectEntity::CreateEntityPooled(*world, side.deathEffectEntityPrefab, position,
                                                 NoRotation);
            // Comes last, since the effect is made from this human's type and position.
            killedHumanFilter->GetEntity(i).Destroy();
        }
    }
}

} // namespace VemorGame::Systems
