#pragma once

// Private to engine/assets.

#include "engine/assets/gltf_document.h"
#include "engine/assets/mesh.h"

namespace Engine {

Mesh ReadGltfPrimitive(GltfDocument& document, const tinygltf::Primitive& primitive);

} // namespace Engine
