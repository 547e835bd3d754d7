#pragma once

#include "engine/scene/object.h"
#include "game/names.h"

namespace VemorGame::Mono {

/// Hides the object that the level's navigation mesh is authored on. The mesh is baked by then.
class NavigationMeshMono final : public Behaviour {
public:
    void OnCreate() override { Owner().SetActive(false); }
};

} // namespace VemorGame::Mono
