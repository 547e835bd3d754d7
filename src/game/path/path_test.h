#pragma once

#include "game/path/path.h"

namespace VemorGame::Templates::Path {

/// Shows with gizmos where walkers end up on a Path, and which of its points the pointer is
/// nearest.
class PathTest final : public Behaviour {
public:
    Ref<Path> path;
    float movementDistance = 0.0f;
    float moveBackDistance = 0.0f;

    void Describe(Fields& fields) override;
    void OnDrawGizmos() override;
};

} // namespace VemorGame::Templates::Path
