#pragma once

#include "bridge/names.h"
#include "engine/math/matrix.h"
#include "engine/scene/asset.h"

namespace Engine {
struct Material;
struct Mesh;
} // namespace Engine

namespace Vemor::VemorEcsEngineIntegration::Components {

/// A mesh that is drawn each frame without an object in the scene.
struct SimpleMeshRendererComp {
    Vec3 pos{};
    Vec3 scale{};
    Quat rot = NoRotation;
    bool changed = false; // to be set by whoever writes the three above
    int layer = 0;
    Asset<Mesh> mesh;
    Asset<Material> material;
    Mat4 matrix4X4{}; // the placement as of the last change
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
