#pragma once

#include "engine/scene/behaviour.h"
#include "lib/names.h"

namespace VemorLib::Mono {

/// Marks an object as a character.
class CharacterMono : public Behaviour {};

} // namespace VemorLib::Mono
