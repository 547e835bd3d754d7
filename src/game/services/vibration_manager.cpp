/*
 * Keeps the player's vibration choice in the saved data and applies it to the haptics, on
 * awakening and at each change.
 */
#include "game/services/vibration_manager.h"

#include "lib/save/data_manager.h"

namespace {

namespace DataManager = VemorLib::DataManagement::DataManager;
using Engine::Haptics;

constexpr std::string_view VibrationKey = "vibration_on";

} // namespace

bool VibrationManager::VibrationOn() {
    return DataManager::GetBool(VibrationKey, true);
}

void VibrationManager::SetVibrationOn(bool value) {
    Haptics::Current().SetEnabled(value && Haptics::Current().IsSupported());
    // Stores the wish itself, so true is kept even where haptics are unsupported.
    DataManager::SetBool(VibrationKey, value);
}

void VibrationManager::OnAwake() {
    hapticSupport = Haptics::Current().IsSupported();
    if (!hapticSupport || !VibrationOn()) {
        Haptics::Current().SetEnabled(false);
    }
}
