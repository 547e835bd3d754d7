/*
 * Searches SDL's haptic devices for the first that can rumble and wraps it as a HapticMotor. If
 * none will do, the motor just built is destroyed and the caller gets null.
 */
#include "engine/device/system_motor.h"

#include "engine/device/sdl_subsystem.h"

namespace Engine {
namespace {

class SdlMotor final : public HapticMotor {
public:
    SdlMotor() {
        const int deviceCount = subsystem.IsRunning() ? SDL_NumHaptics() : 0;
        for (int i = 0; i < deviceCount && !device; ++i) {
            device.reset(SDL_HapticOpen(i));
            if (device && SDL_HapticRumbleInit(device.get()) != 0) {
                // Closes a device that opened but cannot rumble, which also lets the loop try the
                // next.
                device.reset();
            }
        }
    }

    bool IsOpen() const { return device != nullptr; }

    void Play(HapticPulse pulse) override {
        SDL_HapticRumblePlay(device.get(), pulse.strength, static_cast<Uint32>(pulse.milliseconds));
    }

private:
    // Declared ahead of the device, so that it is destroyed after it: the device must be closed
    // while SDL's haptics still run.
    SdlSubsystem subsystem{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

} // namespace

std::unique_ptr<HapticMotor> OpenSystemMotor() {
    auto motor = std::make_unique<SdlMotor>();
    return motor->IsOpen() ? std::move(motor) : nullptr;
}

} // namespace Engine
