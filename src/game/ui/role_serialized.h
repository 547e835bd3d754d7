#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// Authors a component that has no fields.
template <class Comp>
class RoleSerialized : public SerializedComponent {
public:
    void AddComponent(Entity entity, World&) override { entity.AddComponent<Comp>(); }
};

class ContinueButtonSerialized final : public RoleSerialized<ContinueButtonComp> {};
class RestartButtonSerialized final : public RoleSerialized<RestartButtonComp> {};
class LevelNoSerialized final : public RoleSerialized<LevelNoComp> {};
class SoundToggleSerialized final : public RoleSerialized<SoundToggleComp> {};
class VibrationToggleSerialized final : public RoleSerialized<VibrationToggleComp> {};

} // namespace VemorGame::UI
