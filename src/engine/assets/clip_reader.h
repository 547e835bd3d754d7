#pragma once

// Private to engine/assets.

#include "engine/assets/animation_clip.h"

namespace Engine {

class JsonSource;

/// A clip written by hand. Whether its tracks fit any objects is for the animator to find out.
AnimationClip ReadClip(const JsonSource& source);

} // namespace Engine
