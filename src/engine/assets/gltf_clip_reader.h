#pragma once

// Private to engine/assets.

#include "engine/assets/animation_clip.h"
#include "engine/assets/gltf_document.h"

namespace Engine {

/// `nodePaths` gives each node's object below the model's own; it is empty for one left out.
AnimationClip ReadGltfClip(GltfDocument& document, const tinygltf::Animation& animation,
                           const std::vector<std::string>& nodePaths);

} // namespace Engine
