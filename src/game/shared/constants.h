#pragma once

namespace VemorGame::Constants {

/// The player's input and the opponent: switched off by popups and by the outcome.
inline constexpr int GameSystemGroup = 0;
inline constexpr int GenericSystemGroup = 1;

// A human's size, and so the spacing of a formation.
inline constexpr float UnitRadius = 0.25f;
inline constexpr float UnitHeight = 1.5f;

inline constexpr float Speed = 10.0f;             // of a human, in units per second
inline constexpr float GenerationInterval = 0.5f; // seconds between spawns

// The arena that levels are laid out in, around the origin.
inline constexpr float LevelWidth = 16.0f;
inline constexpr float LevelLength = 32.0f;

} // namespace VemorGame::Constants
