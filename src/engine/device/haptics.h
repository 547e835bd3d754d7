#pragma once

#include "engine/core/service.h"

#include <memory>

namespace Engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

struct HapticPulse {
    float strength = 0.0f; // in [0, 1]
    int milliseconds = 0;

    bool operator==(const HapticPulse&) const = default;
};

HapticPulse PulseOf(HapticPreset preset);

/// A device that can vibrate.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;

    virtual void Play(HapticPulse pulse) = 0;
};

class Haptics : public Service<Haptics> {
public:
    /// Null for a device without a motor, which is how it starts.
    void SetMotor(std::unique_ptr<HapticMotor> value) { motor = std::move(value); }
    bool IsSupported() const { return motor != nullptr; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// Does nothing while switched off or unsupported.
    void Play(HapticPreset preset);

private:
    std::unique_ptr<HapticMotor> motor;
    bool enabled = true;
};

} // namespace Engine
