/*
 * Advances a copy of the roster, checking each entry again because an animator before it may have
 * destroyed or disabled it.
 */
#include "engine/animation/animators.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"

namespace Engine {

void Animators::Update() {
    due.assign(roster.Members().begin(), roster.Members().end());
    for (Ref<Animator> each : due) {
        if (each && each->IsLive()) {
            Animator& animator = *each;
            animator.Guard([&] { animator.Advance(Time::Delta()); });
        }
    }
}

} // namespace Engine
