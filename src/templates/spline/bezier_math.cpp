/*
 * Evaluates, measures and splits a cubic curve given by four neighbouring points of a list.
 * Lengths come from summing the curve's speed, the length of its derivative, and the search for a
 * distance uses the same speed as the slope for its steps. A position at a distance is therefore
 * found in two stages: distance to parameter, then parameter to point.
 */
#include "templates/spline/bezier_math.h"

#include "engine/core/checked_index.h"
#include "lib/math/vec3_math.h"

#include <array>

namespace VemorGame::Templates::Spline::BezierMath {
namespace {

// Simpson's rule takes intervals in pairs, so this must stay even.
constexpr int SimpsonIntervals = 20;

std::array<Vec3, 4> CurveAt(std::span<const Vec3> points, int start) {
    return {At(points, start), At(points, start + 1), At(points, start + 2), At(points, start + 3)};
}

} // namespace

Vec3 GetPoint(std::span<const Vec3> points, int startPointIdx, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(points, startPointIdx);
    return Vec3Math::CalculateBezier(p0, p1, p3, p2, Clamp01(t));
}

// The derivative written out as a polynomial in t. At 0 it is 3 * (p1 - p0) and at 1 it is 3 * (p3
// - p2), so a handle lying on its joint gives a speed of 0 there.
Vec3 DeCasteljausAlgorithmDerivative(std::span<const Vec3> points, int startIdx, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(points, startIdx);
    return 3.0f * (p1 - p0) + 6.0f * t * (p0 - 2.0f * p1 + p2) +
           3.0f * t * t * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
}

float GetArcLengthIntegrand(std::span<const Vec3> points, int startIdx, float t) {
    return glm::length(DeCasteljausAlgorithmDerivative(points, startIdx, t));
}

// The ends weigh 1 and the samples between them 4, 2, 4 and so on. With tEnd below tStart the
// interval, and so the result, is negative, which lets Newton's method recover from a parameter
// below 0.
float GetLengthSimpsons(std::span<const Vec3> points, int startIdx, float tStart, float tEnd) {
    const auto speed = [&](float t) { return GetArcLengthIntegrand(points, startIdx, t); };
    const float interval = (tEnd - tStart) / SimpsonIntervals;
    float sum = speed(tStart) + speed(tEnd);
    for (int i = 1; i < SimpsonIntervals; ++i) {
        sum += (i % 2 == 1 ? 4.0f : 2.0f) * speed(tStart + static_cast<float>(i) * interval);
    }
    return interval / 3.0f * sum;
}

float GetTValueAtDistance(std::span<const Vec3> points, int startIdx, float distance,
                          float totalLength, int nMaxIterations, float error) {
    // The first guess assumes an even speed: distance 1 on a curve of length 4 starts at 0.25.
    float t = totalLength == 0.0f ? 0.0f : distance / totalLength;
    for (int i = 0; i < nMaxIterations; ++i) {
        const float excess = GetLengthSimpsons(points, startIdx, 0.0f, t) - distance;
        const float next = t - excess / GetArcLengthIntegrand(points, startIdx, t);
        // A speed of 0 makes the division infinite or NaN; the last usable parameter is then kept.
        if (!std::isfinite(next) || std::abs(next - t) < error) {
            break;
        }
        t = next;
    }
    return t;
}

Vec3 GetPositionAtDistance(std::span<const Vec3> points, int startIdx, float distance,
                           float totalLength, int maxIterations, float error) {
    return GetPoint(
        points, startIdx,
        GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

// Halves the curve by repeated midpoints. On one axis, 0 0 8 8 gives the rows 0 4 8, then 2 6,
// then 4. The left half takes the front of each row, 0 0 2 4, and the right half the backs, 4 6 8
// 8. The input is copied first, so a result buffer may overlap it.
void Split(std::span<const Vec3> points, std::span<Vec3> leftResultBuffer,
           std::span<Vec3> rightResultBuffer) {
    std::array<Vec3, 4> row = CurveAt(points, 0);
    for (int last = 3; last >= 0; --last) { // each row of midpoints is one shorter
        At(leftResultBuffer, 3 - last) = row.front();
        At(rightResultBuffer, last) = At(row, last);
        for (int i = 0; i < last; ++i) {
            At(row, i) = (At(row, i) + At(row, i + 1)) * 0.5f;
        }
    }
}

} // namespace VemorGame::Templates::Spline::BezierMath
