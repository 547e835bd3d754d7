/*
 * Turns each animation into a list of static meshes by posing a model copy at one sample per frame
 * and baking what it shows. Validation and the scene budget bound the amount of work, then the
 * routine begun at the start alternates between posing and baking. Both steps read `nGenerated` to
 * find the next sample, and GetMesh uses it to serve only complete frames, even while the baking
 * goes on.
 */
#include "game/shared/animation_mesh_generator.h"

#include "engine/animation/animator.h"
#include "engine/core/checked_index.h"
#include "engine/core/escaped.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/require_between.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace VemorGame::Mono {

void AnimationMeshGenerator::AnimationMeshes::Describe(Fields& fields) {
    fields("nSample", nSample);
    // The baking poses each animator and bakes each renderer, then destroys the model copies.
    fields("animator", animator).NotNull().DestroyedByPlay();
    fields("skinnedMeshRenderer", skinnedMeshRenderer).NotNull();
    fields("animationStateName", animationStateName);
}

void AnimationMeshGenerator::Describe(Fields& fields) {
    fields("animations", animations);
}

void AnimationMeshGenerator::OnValidate() {
    // `Running` is the highest index that has to exist, so a count equal to it is still one short.
    if (const int count = Count(animations); count <= Running || count > MostAnimations) {
        throw ArgumentError(
            fmt::format("animations must hold {} to {} entries, standing and running first, not {}",
                        Running + 1, MostAnimations, count));
    }
    for (int i = 0; i < Count(animations); ++i) {
        const AnimationMeshes& animation = animations[static_cast<std::size_t>(i)];
        RequireBetween(fmt::format("animations[{}].nSample", i), animation.nSample, 1, MostSamples);
        const int subMeshes = Count(animation.skinnedMeshRenderer);
        if (subMeshes < LeastSubMeshes || subMeshes > MostSubMeshes) {
            throw ArgumentError(fmt::format(
                "animations[{}].skinnedMeshRenderer must hold {} to {} renderers, not {}", i,
                LeastSubMeshes, MostSubMeshes, subMeshes));
        }
        // The baking poses the animator in that state, sample by sample.
        const Asset<AnimatorStates> states =
            animation.animator ? animation.animator->States() : nullptr;
        // A null animator is passed over here, as Describe demands one. An animator without any
        // states is refused like one that lacks the named state.
        if (animation.animator &&
            (!states || std::ranges::none_of(states->states, [&](const AnimatorState& state) {
                return state.name == animation.animationStateName;
            }))) {
            throw ArgumentError(fmt::format(
                "animations[{}].animationStateName: the animator of \"{}\" has no state \"{}\"", i,
                Escaped(animation.animator->Owner().Name()),
                Escaped(animation.animationStateName)));
        }
    }
}

void AnimationMeshGenerator::Spend(SceneBudget& budget) const {
    for (const AnimationMeshes& animation : animations) {
        std::size_t vertices = 0;
        for (const Ref<SkinnedMeshRenderer> renderer : animation.skinnedMeshRenderer) {
            if (renderer && renderer->mesh) {
                vertices += renderer->mesh->positions.size();
            }
        }
        // Each sample bakes every vertex anew: renderers of 1,000 and 500 vertices with 60 samples
        // spend 90,000.
        budget.Spend(SceneVertices, vertices * static_cast<std::size_t>(animation.nSample));
    }
}

int AnimationMeshGenerator::GetMesh(int animIdx, float nTime, std::span<Asset<Mesh>> buffer) const {
    const AnimationMeshes& animation = At(animations, animIdx);
    const int frames = animation.nGenerated;
    if (frames == 0) {
        return 0;
    }
    // With 20 frames baked, a time of 0.5 gives frame 10, and 1.0 gives 20, which is clamped to
    // 19. With only 5 baked so far, 0.5 gives frame 2.
    const int frame =
        std::clamp(static_cast<int>(static_cast<float>(frames) * nTime), 0, frames - 1);
    for (int j = 0; j < animation.nSubMesh; ++j) {
        // Frames lie one after another: with 2 sub-meshes, frame 3 is at places 6 and 7.
        At(buffer, j) = animation.meshes[j + frame * animation.nSubMesh];
    }
    return animation.nSubMesh;
}

void AnimationMeshGenerator::OnStart() {
    StartRoutine(Bake());
}

Routine AnimationMeshGenerator::Bake() {
    for (AnimationMeshes& animation : animations) {
        // Halted, so that an animator stays at the exact time that PoseNextFrames sets instead of
        // running on before the bake.
        animation.animator->speed = 0.0f;
        animation.nSubMesh = Count(animation.skinnedMeshRenderer);
    }
    co_await NextFrame{};

    // Animations with fewer samples drop out early while the others go on. The last round poses
    // and bakes nothing: a longest animation of 60 samples takes 61 rounds.
    for (bool incomplete = true; incomplete;) {
        incomplete = PoseNextFrames();
        co_await NextFrame{}; // the animators pose the models meanwhile
        BakePosedFrames();
    }

    // Only the model copies go. The baked meshes stay in `animations`, where GetMesh reads them.
    for (const AnimationMeshes& animation : animations) {
        Scene::Current().Destroy(animation.animator->Owner());
    }
}

bool AnimationMeshGenerator::PoseNextFrames() {
    bool posedAny = false;
    for (const AnimationMeshes& animation : animations) {
        if (animation.nGenerated < animation.nSample) {
            // Samples the start of each interval: 4 samples fall at 0, 0.25, 0.5 and 0.75. The end
            // is left out, since in a looping state it would repeat the first pose.
            const float time =
                static_cast<float>(animation.nGenerated) / static_cast<float>(animation.nSample);
            animation.animator->Play(animation.animationStateName, 0, time);
            posedAny = true;
        }
    }
    return posedAny;
}

void AnimationMeshGenerator::BakePosedFrames() {
    for (AnimationMeshes& animation : animations) {
        // The same test as in PoseNextFrames, with `nGenerated` unchanged in between, so exactly
        // the animations just posed are baked.
        if (animation.nGenerated < animation.nSample) {
            for (Ref<SkinnedMeshRenderer> renderer : animation.skinnedMeshRenderer) {
                animation.meshes.push_back(renderer->BakeMesh());
            }
            // Counted once all sub-meshes are stored, which keeps `meshes` at `nGenerated` times
            // `nSubMesh` entries, as GetMesh's indexing needs.
            ++animation.nGenerated;
        }
    }
}

} // namespace VemorGame::Mono
