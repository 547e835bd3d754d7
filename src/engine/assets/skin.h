#pragma once

#include "engine/math/matrix.h"

#include <vector>

namespace Engine {

/// How a mesh hangs on its bones.
struct Skin {
    /// One for each bone: from the mesh's space to that bone's, in the pose it was modelled in.
    std::vector<Mat4> inverseBindMatrices;
};

} // namespace Engine
