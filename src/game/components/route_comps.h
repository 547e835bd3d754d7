#pragma once

#include "engine/core/ref.h"
#include "game/names.h"

namespace Engine {
class LineRenderer;
class NavAgent;
} // namespace Engine

// Authorable, but no system of the shipped levels reads them.
namespace VemorGame::Components {

struct NavAgentComp {
    Ref<NavAgent> agent;
};

struct PathRendererComp {
    Ref<LineRenderer> lineRenderer;
};

} // namespace VemorGame::Components
