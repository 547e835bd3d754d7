/*
 * Passes level starts and completions to the engine's analytics, with the level number as text:
 * level 0 is sent as "0".
 */
#include "game/services/olvani_sdk_wrapper.h"

#include "engine/device/analytics.h"

#include <string>

namespace OlvaniSdkWrapper {

using Engine::Analytics;

void SendLevelStarted(int levelNo) {
    Analytics::Current().GameStarted(std::to_string(levelNo));
}

void SendLevelComplete(int levelNo, int score) {
    Analytics::Current().GameFinished(true, static_cast<float>(score), std::to_string(levelNo));
}

} // namespace OlvaniSdkWrapper
