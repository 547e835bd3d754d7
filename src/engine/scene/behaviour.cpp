/*
 * Passes a routine to the current scene's scheduler, with the behaviour as its owner.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene.h"

namespace Engine {

void Behaviour::StartRoutine(Routine routine) {
    Scene::Current().GetScheduler().StartRoutine(*this, std::move(routine));
}

} // namespace Engine
