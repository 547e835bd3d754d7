#pragma once

/// The game's two reports to analytics. Level numbers count from 0.
namespace OlvaniSdkWrapper {

void SendLevelStarted(int levelNo);
void SendLevelComplete(int levelNo, int score);

} // namespace OlvaniSdkWrapper
