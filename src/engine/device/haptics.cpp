/*
 * Looks up the pulse for a preset in a fixed table and passes it to the motor, if there is one and
 * haptics are on.
 */
#include "engine/device/haptics.h"

#include "engine/core/checked_index.h"

namespace Engine {

HapticPulse PulseOf(HapticPreset preset) {
    // Indexed by the preset's value, so the rows must keep the enum's order: Warning is 2 and
    // gives {0.8f, 200}.
    static constexpr HapticPulse Pulses[] = {
        {0.3f, 15},  // Selection
        {0.6f, 120}, // Success
        {0.8f, 200}, // Warning
        {1.0f, 350}, // Failure
        {0.4f, 25},  // LightImpact
        {0.7f, 45},  // MediumImpact
        {1.0f, 80},  // HeavyImpact
        {1.0f, 20},  // RigidImpact
        {0.3f, 80},  // SoftImpact
    };
    return At(Pulses, static_cast<int>(preset));
}

void Haptics::Play(HapticPreset preset) {
    if (enabled && motor) {
        motor->Play(PulseOf(preset));
    }
}

} // namespace Engine
