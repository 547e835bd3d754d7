/*
 * Hands the caller's registry the component types of the camera, input, grid, spline and periodic
 * movement templates, with one Add call for each group. The types are template arguments, so the
 * set is fixed at compile time, and a new type needs both its header and a place in one of these
 * lists.
 */
#include "templates/component_types.h"

#include "engine/scene/component_registry.h"
#include "templates/camera/camera_serialized.h"
#include "templates/camera/camera_test_controller.h"
#include "templates/grid/grid_serialized.h"
#include "templates/input/input_test_controller.h"
#include "templates/periodic/periodic_movement_test_controller.h"
#include "templates/periodic/periodic_serialized.h"
#include "templates/spline/spline_walker_test.h"

namespace VemorGame::Templates {

void RegisterComponentTypes(ComponentRegistry& registry) {
    registry.Add<CameraSystems::CameraTestController, CameraSystems::FollowerCamSerialized,
                 CameraSystems::FollowerCamTargetSerialized, CameraSystems::CamPosAdjustSerialized,
                 CameraSystems::CamPosAdjustTargetSerialized>();
    registry.Add<InputTestController>();
    // GridPositionSerialized is declared in the global namespace, so it takes no Grid prefix.
    registry.Add<Grid::GridSerialized, GridPositionSerialized>();
    registry.Add<Spline::BezierSpline, Spline::SplineWalkerTest>();
    registry.Add<PeriodicMovement::PeriodicMovementTestController,
                 PeriodicMovement::PeriodicRotationSerialized,
                 PeriodicMovement::PeriodicTranslateSerialized>();
}

} // namespace VemorGame::Templates
