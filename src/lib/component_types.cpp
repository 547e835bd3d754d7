/*
 * Registers the scene component types kept under lib, including RagdollMono, which sits in
 * VemorGame::Mono rather than VemorLib.
 */
#include "lib/component_types.h"

#include "engine/scene/component_registry.h"
#include "lib/mono/character_mono.h"
#include "lib/mono/ragdoll_mono.h"
#include "lib/ui/animated_canvas.h"

namespace VemorLib {

void RegisterComponentTypes(ComponentRegistry& registry) {
    registry.Add<Mono::CharacterMono, VemorGame::Mono::RagdollMono, UI::AnimatedCanvas>();
}

} // namespace VemorLib
