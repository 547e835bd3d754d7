#include "lib/math/vem_math.h"

#include "engine/core/checked_index.h"
#include "engine/core/errors.h"
#include "engine/math/quaternion.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>

namespace VemorLib::VemMath {
namespace {

/// Counter-clockwise.
Vec2 Rotated(const Vec2& v, float degrees) {
    return AngleAxis(degrees, Axis::Forward) * Vec3(v, 0.0f);
}

void AddUnlessRepeated(std::vector<Vec2>& points, const Vec2& point) {
    if (points.empty() || glm::distance(points.back(), point) > 0.0f) {
        points.push_back(point);
    }
}

/// A place on a loop of points.
struct Cursor {
    int corner = 0;
    float distance = 0.0f; // past the corner

    /// Goes on to the next corner, and returns true, if the distance reaches beyond it.
    bool PassCorner(std::span<const Vec2> points) {
        const Vec2& from = At(points, corner);
        const int next = RepeatIndex(corner + 1, Count(points));
        const float edge = glm::distance(from, At(points, next));
        if (distance <= edge) {
            return false;
        }
        *this = {next, distance - edge};
        return true;
    }
};

/// Whether a cursor that moves along an edge by `step` at a time gets past its end, rather than
/// stalling where adding the step rounds back to where it was. Floats lie ever further apart along
/// the way, and a tie rounds to the even one of two neighbours: the end and the float below it
/// tell.
bool CanStepPast(float edge, float step) {
    const float below = std::nextafter(edge, 0.0f);
    return edge + step != edge && below + step != below;
}

/// A piece of a circle.
struct Arc {
    Vec2 center{};
    Vec2 start{};       // from the centre
    float sweep = 0.0f; // counter-clockwise
};

/// The arc that touches both edges of a corner. `radius` shrinks if it would otherwise take more
/// than half of either edge.
Arc FitArc(const Vec2& previous, const Vec2& corner, const Vec2& next, float& radius) {
    const Vec2 fromPrevious = corner - previous;
    const Vec2 fromNext = corner - next;
    const float halfAngle =
        (std::atan2(fromPrevious.x, fromPrevious.y) - std::atan2(fromNext.x, fromNext.y)) / 2.0f;
    const float tangent = std::abs(std::tan(halfAngle));

    const float room = std::min(glm::length(fromPrevious), glm::length(fromNext)) * 0.5f;
    float reach = radius / tangent; // from the corner to where the arc touches an edge
    if (reach > room) {
        reach = room;
        radius = room * tangent;
    }

    const Vec2 toStart = -Normalized(fromPrevious) * reach;
    const Vec2 toEnd = -Normalized(fromNext) * reach;
    const Vec2 toCenter = Normalized(toStart + toEnd) * std::hypot(radius, reach);
    if (toCenter == Vec2{}) { // the line runs straight on
        return {};
    }
    return {.center = corner + toCenter,
            .start = Normalized(toStart - toCenter) * radius,
            .sweep = SignedAngle(toStart - toCenter, toEnd - toCenter)};
}

void AddCorner(std::vector<Vec2>& line, const Vec2& corner, const Arc& arc, float stepAngle) {
    constexpr float Uncountable = 0x1p31f; // the fewest steps that an int cannot count
    const float steps = std::floor(std::abs(arc.sweep) / stepAngle); // negative for a negative step
    if (steps >= Uncountable) {
        throw ArgumentError("the smoothing step is too small to count a corner's steps");
    }
    if (steps >= 2.0f) {
        const int lastStep = static_cast<int>(steps);
        for (int step = 0; step <= lastStep; ++step) {
            AddUnlessRepeated(line, arc.center + Rotated(arc.start, arc.sweep * step / steps));
        }
    } else {
        AddUnlessRepeated(line, corner);
    }
}

} // namespace

std::vector<Vec2> ShapeCircle(const Vec2& center, float radius, int nPoints) {
    if (nPoints < 0) {
        throw ArgumentError("a circle cannot have a negative number of points");
    }
    std::vector<Vec2> points;
    for (int i = 0; i < nPoints; ++i) {
        points.push_back(center + Rotated({0.0f, radius}, 360.0f * i / nPoints));
    }
    return points;
}

std::vector<Vec3> ShapeCircle(const Vec3& center, float radius, int nPoints) {
    std::vector<Vec3> points;
    for (const Vec2& point : ShapeCircle(Vec2(center), radius, nPoints)) {
        points.emplace_back(point, center.z);
    }
    return points;
}

std::vector<Vec2> ShapeRect(const Vec2& center, const Vec2& size) {
    const Vec2 min = center - size * 0.5f;
    const Vec2 max = center + size * 0.5f;
    return {{min.x, max.y}, max, {max.x, min.y}, min};
}

float GetLineLength(std::span<const Vec2> points, bool loop) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    if (!loop) {
        return length;
    }
    const Vec2& first = At(points, 0); // before the last, which an empty list lacks
    return length + glm::distance(first, points.back());
}

void NextPoint(std::span<const Vec2> points, int& currentIdx, float& currentDis, float movement) {
    Cursor cursor{currentIdx, currentDis + movement};
    float leftBeforeLap = cursor.distance;
    while (cursor.PassCorner(points)) {
        if (cursor.corner == currentIdx) {
            if (!(cursor.distance < leftBeforeLap)) {
                throw ArgumentError("the loop is too short to use up the movement");
            }
            leftBeforeLap = cursor.distance;
        }
    }
    currentIdx = cursor.corner;
    currentDis = cursor.distance;
}

void SamplePath(std::span<const Vec2> points, std::vector<Vec2>& result,
                float distanceBetweenPoints) {
    if (!(distanceBetweenPoints > 0.0f && std::isfinite(distanceBetweenPoints))) {
        throw ArgumentError("the spacing must be positive and finite");
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!CanStepPast(glm::distance(points[i - 1], points[i]), distanceBetweenPoints)) {
            throw ArgumentError("the spacing is too small to make headway along the path");
        }
    }
    result.push_back(At(points, 0));
    Cursor cursor{0, distanceBetweenPoints};
    while (cursor.corner < Count(points) - 1) {
        if (!cursor.PassCorner(points)) {
            const Vec2& from = At(points, cursor.corner);
            const Vec2& to = At(points, cursor.corner + 1);
            result.push_back(from + Normalized(to - from) * cursor.distance);
            cursor.distance += distanceBetweenPoints;
        }
    }
    AddUnlessRepeated(result, points.back());
}

Vec2 HermiteInterpolate(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t,
                        float tension, float bias) {
    const auto slope = [&](const Vec2& before, const Vec2& at, const Vec2& after) {
        return ((at - before) * (1.0f + bias) + (after - at) * (1.0f - bias)) *
               ((1.0f - tension) / 2.0f);
    };
    return glm::hermite(p1, slope(p0, p1, p2), p2, slope(p1, p2, p3), t);
}

std::vector<Vec2> SmoothLine(std::span<const Vec2> points, float radius, float smoothingStepAngle,
                             bool loop) {
    if (smoothingStepAngle == 0.0f || std::isnan(smoothingStepAngle)) {
        throw ArgumentError("the smoothing step must be a number other than 0");
    }
    if (!loop && points.empty()) {
        ThrowIndexError(0, 0); // an open line begins with its first point
    }
    const int count = Count(points);
    std::vector<Vec2> line;
    for (int i = 0; i < count; ++i) {
        const Vec2& corner = At(points, i);
        if (!loop && (i == 0 || i == count - 1)) {
            AddUnlessRepeated(line, corner);
        } else {
            const Vec2& previous = At(points, RepeatIndex(i - 1, count));
            const Vec2& next = At(points, RepeatIndex(i + 1, count));
            AddCorner(line, corner, FitArc(previous, corner, next, radius), smoothingStepAngle);
        }
    }
    return line;
}

} // namespace VemorLib::VemMath
