#pragma once

#include "engine/device/haptics.h"
#include "lib/core/engine_singleton.h"

/// The player's vibration setting. It keeps the haptics off when that is off or the device has
/// none.
class VibrationManager final : public VemorLib::Core::EngineSingleton<VibrationManager> {
    using Attribute = VemorLib::Core::EngineSingletonAttribute;
    using Preset = Engine::HapticPreset;

public:
    static inline const Attribute SingletonAttribute{Attribute::Type::CreateOnNewGameObject, false,
                                                     ""};

    bool hapticSupport = false;

    static bool VibrationOn();
    /// Holds at once, and changes the store without saving it.
    static void SetVibrationOn(bool value);

    void TriggerSelection() const { Play(Preset::Selection); }
    void TriggerSuccess() const { Play(Preset::Success); }
    void TriggerWarning() const { Play(Preset::Warning); }
    void TriggerFailure() const { Play(Preset::Failure); }
    void TriggerLightImpact() const { Play(Preset::LightImpact); }
    void TriggerMediumImpact() const { Play(Preset::MediumImpact); }
    void TriggerHeavyImpact() const { Play(Preset::HeavyImpact); }
    void TriggerRigidImpact() const { Play(Preset::RigidImpact); }
    void TriggerSoftImpact() const { Play(Preset::SoftImpact); }

private:
    void OnAwake() override;

    static void Play(Preset preset) { Engine::Haptics::Current().Play(preset); }
};
