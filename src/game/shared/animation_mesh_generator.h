#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_budget.h"
#include "game/names.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Animator;
struct Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace VemorGame::Mono {

/// Bakes the human model's animations into static meshes, one pose per frame from the level's
/// start, so that a crowd of any size is drawn without skinning.
class AnimationMeshGenerator final : public Behaviour {
public:
    // Indices into `animations`, which the game's systems give every human in turn.
    static constexpr int Idle = 0;
    static constexpr int Running = 1;
    /// Those after Running are baked, and shown by nobody.
    static constexpr int MostAnimations = 10;

    /// Half a minute of frames at 60 a second, about 33 MB of meshes for the human.
    static constexpr int MostSamples = 2000;
    /// What a frame is drawn from: the side's part, then the shared part, and room to spare.
    static constexpr int LeastSubMeshes = 2;
    static constexpr int MostSubMeshes = 10;
    /// Of all frames of all generators of a scene: each a vertex of a renderer's mesh, baked once
    /// for each sample, at about 90 bytes with its share of the indices.
    static constexpr SceneCost SceneVertices{"baked vertices", 2'000'000};

    struct AnimationMeshes {
        int nSample = 0;        // frames to bake
        Ref<Animator> animator; // of a copy of the model, which is destroyed after the baking
        std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderer; // the copy's, one per sub-mesh
        std::string animationStateName;

        int nSubMesh = 0;
        std::vector<Asset<Mesh>> meshes; // all sub-meshes of the first frame, then of the next
        int nGenerated = 0;              // frames baked so far

        void Describe(Fields& fields);
    };

    std::vector<AnimationMeshes> animations;

    /// Writes the sub-meshes of the frame at `nTime` into `buffer` and returns their number: 0
    /// until a frame is baked. The time is spread over the frames baked so far.
    int GetMesh(int animIdx, float nTime, std::span<Asset<Mesh>> buffer) const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    void OnStart() override;

private:
    Routine Bake();
    bool PoseNextFrames();
    void BakePosedFrames();
};

} // namespace VemorGame::Mono
