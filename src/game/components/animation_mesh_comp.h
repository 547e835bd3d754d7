#pragma once

namespace VemorGame::Components {

/// A human that is drawn from the baked animations.
struct AnimationMeshComp {
    int animationIdx = 0; // AnimationMeshGenerator::Idle or Running
    int materialIdx = 0;  // into PrefabReferences::humans
};

} // namespace VemorGame::Components
