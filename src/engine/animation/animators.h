#pragma once

#include "engine/core/roster.h"
#include "engine/core/service.h"

namespace Engine {

class Animator;

/// All live animators. It must outlive the scene's objects.
class Animators : public Service<Animators> {
public:
    /// The frame step: moves each one on by the frame's delta and poses its objects.
    void Update();

private:
    friend class Animator;

    Roster<Animator> roster;
    std::vector<Ref<Animator>> due; // a pose may switch other animators on and off
};

} // namespace Engine
