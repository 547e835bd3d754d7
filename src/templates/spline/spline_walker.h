#pragma once

#include "engine/math/vector.h"
#include "templates/names.h"

namespace VemorGame::Templates::Spline {

/// A cursor on a BezierSpline.
struct SplineWalker {
    int currentCurveIdx = 0;
    float currentDistance = 0.0f; // from that curve's start, in the spline's local units
    Vec3 currentPos{};            // in the world
    float t = 0.0f;               // of the whole spline

    bool operator==(const SplineWalker&) const = default;
};

} // namespace VemorGame::Templates::Spline
