/*
 * The loop body is empty, so an update changes no component.
 */
#include "templates/camera/camera_system.h"

namespace VemorGame::Systems {

void CameraSystem::Update() {
    for ([[maybe_unused]] int i : *humanGenerators) {
    }
}

} // namespace VemorGame::Systems
