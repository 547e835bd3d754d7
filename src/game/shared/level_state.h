/*
 * Holds a level's outcome and pause state; pausing alone does not make the level over.
 */
#pragma once

namespace VemorGame::SharedData {

struct LevelState {
    bool levelFailed = false;
    bool levelCompleted = false;
    bool paused = false;

    bool IsLevelOver() const { return levelFailed || levelCompleted; }
};

} // namespace VemorGame::SharedData
