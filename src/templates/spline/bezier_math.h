#pragma once

#include "engine/math/vector.h"
#include "templates/names.h"

#include <span>

/// One cubic curve: the four entries of `points` from the start index on. A list that is too short
/// throws IndexError.
namespace VemorGame::Templates::Spline::BezierMath {

inline constexpr int MaxIterationNumber = 32;
inline constexpr float DefaultTargetError = 0.001f; // of the parameter

/// `t` is clamped to [0, 1] here, and nowhere else.
Vec3 GetPoint(std::span<const Vec3> points, int startPointIdx, float t);

Vec3 DeCasteljausAlgorithmDerivative(std::span<const Vec3> points, int startIdx, float t);
float GetArcLengthIntegrand(std::span<const Vec3> points, int startIdx, float t);

/// The arc length between two parameters.
float GetLengthSimpsons(std::span<const Vec3> points, int startIdx, float tStart, float tEnd);

/// The parameter at an arc length from the curve's start, by Newton's method; `totalLength` is the
/// curve's own. The search ends ahead of a step below `error`, or where the curve stands still.
float GetTValueAtDistance(std::span<const Vec3> points, int startIdx, float distance,
                          float totalLength, int nMaxIterations, float error);

Vec3 GetPositionAtDistance(std::span<const Vec3> points, int startIdx, float distance,
                           float totalLength, int maxIterations, float error);

/// Cuts the first curve of `points` at its middle parameter, into two of four points each.
void Split(std::span<const Vec3> points, std::span<Vec3> leftResultBuffer,
           std::span<Vec3> rightResultBuffer);

} // namespace VemorGame::Templates::Spline::BezierMath
