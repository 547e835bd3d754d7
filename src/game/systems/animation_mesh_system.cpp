/*
 * Draws every human with the mesh of its animation's current frame, then moves the animation
 * clocks on. Drawing comes first, so a frame shows the times that the previous Update left. The
 * clocks belong to the animations and not to the humans, which is why one fetched mesh pair can
 * serve many rows.
 */
#include "game/systems/animation_mesh_system.h"

#include "engine/core/frame_time.h"
#include "engine/render/draw_queue.h"

#include <optional>

namespace VemorGame::Systems {

void AnimationMeshSystem::Update() {
    DrawHumans();
    AdvanceClocks();
}

void AnimationMeshSystem::DrawHumans() {
    const Quat upright = Euler(-90.0f, 0.0f, 0.0f); // the baked meshes have z up
    const PrefabReferences& looks = *prefabReferences;
    DrawQueue& queue = DrawQueue::Current();
    auto& humans = *playerFilter;

    std::optional<int> buffered; // neighbouring rows mostly share their animation
    bool isBaked = false;
    for (int i : humans) {
        const auto [animation, side] = humans.Get1(i);
        // Rows with animations 0, 0, 1, 1, 0 fetch three times. isBaked describes the buffer's
        // present content, so a fetch that yields nothing skips the whole run of rows.
        if (animation != buffered) {
            const float time = At(animationTimers, animation).NormalizedTime();
            isBaked = animationMeshGenerator->GetMesh(animation, time, buffer) > 0;
            buffered = animation;
        }
        if (isBaked) {
            const Transform& transform = *humans.Get2(i).transform;
            // As the right-hand factor, `upright` turns the mesh first, and the human's own
            // rotation then applies to the upright figure.
            const Mat4 matrix =
                Trs(transform.Position(), transform.Rotation() * upright, transform.LocalScale());
            const int layer = transform.Owner().Layer();
            queue.DrawMesh(buffer[0], matrix, At(looks.humans, side).humanMaterial, layer);
            queue.DrawMesh(buffer[1], matrix, looks.humanBaseMaterial, layer);
        }
    }
}

void AnimationMeshSystem::AdvanceClocks() {
    for (std::size_t i = 0; i < animationTimers.size(); ++i) {
        if (looped[i]) {
            animationTimers[i].UpdateLooped(Time::Delta());
        } else {
            animationTimers[i].Update(Time::Delta());
        }
    }
}

} // namespace VemorGame::Systems
