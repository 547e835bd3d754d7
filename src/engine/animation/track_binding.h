#pragma once

#include "engine/assets/animation_clip.h"
#include "engine/scene/object.h"

#include <functional>

namespace Engine {

/// A track joined to the value in the scene that it drives.
class TrackBinding {
public:
    /// Throws AssetError when there is no such value at or below `root`, or the keys do not fit it.
    /// `track` must outlive the binding.
    TrackBinding(const AnimationTrack& track, Object& root);

    /// Does nothing once the value's holder is destroyed.
    void Apply(float time) const;

private:
    const AnimationTrack* track;
    Ref<Tracked> holder;
    std::function<void(const Vec4&)> write;
};

} // namespace Engine
