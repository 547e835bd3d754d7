#pragma once

#include "engine/core/roster.h"
#include "engine/core/service.h"

namespace Engine {

class Camera;
class Lighting;
class Renderer;

/// The live components that make up the picture of the world.
class Stage : public Service<Stage> {
public:
    Roster<Camera> cameras;
    Roster<Lighting> lightings;
    Roster<Renderer> renderers;
};

} // namespace Engine
