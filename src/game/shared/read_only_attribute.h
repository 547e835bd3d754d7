#pragma once

/// Marks a field that an inspector should show without letting it be changed. It has no effect on
/// the game.
struct ReadOnlyAttribute {};
