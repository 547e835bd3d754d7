#pragma once

#include "lib/mono/ragdoll_mono.h"

namespace VemorGame::Mono {

/// The game's own ragdoll switch. It works as the library's does.
class GameRagdollMono final : public RagdollMono {};

} // namespace VemorGame::Mono
