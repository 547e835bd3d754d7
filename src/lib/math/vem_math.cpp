/*
 * Answers questions about indices, angles, triangles, polygons and crossing lines. The triangle
 * tests, the normal and the line intersections rest on one cross product, which is positive when
 * its second vector lies counter-clockwise of the first. The clockwise angles share one conversion
 * from signed angles. The two short intersection queries call the long one and pass on one of its
 * flags.
 */
#include "lib/math/vem_math.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <array>
#include <limits>

namespace VemorLib::VemMath {
namespace {

float Cross(const Vec2& u, const Vec2& w) {
    return u.x * w.y - u.y * w.x;
}

template <class Vector>
Vector ProjectOn(const Vector& vec, const Vector& axis) {
    // The squared length makes up for the axis's length in both the dot product and the final
    // scaling: (3, 4) on (2, 0) gives (2, 0) * 6 / 4 = (3, 0).
    return axis * (glm::dot(vec, axis) / SqrLength(axis));
}

float ToClockwise(float signedAngle) {
    // Counter-clockwise angles are positive, so 90 becomes 270 and -90 becomes 90. An angle of 0
    // must take the second branch, or it would come out as 360.
    return signedAngle > 0.0f ? 360.0f - signedAngle : -signedAngle;
}

/// For each edge, positive when `p` lies to its left.
std::array<float, 3> SidesOfEdges(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& p) {
    return {Cross(b - a, p - a), Cross(c - b, p - b), Cross(a - c, p - c)};
}

/// How far along each of two segments their lines meet. Not finite for parallel lines.
Vec2 MeetingShares(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) {
    const Vec2 first = p2 - p1;
    const Vec2 second = p4 - p3;
    // Crossing p1 + s * first = p3 + t * second with one direction removes that unknown and leaves
    // the other. For (0, 0)-(4, 0) and (1, -1)-(1, 1) this is (2, 4) / 8, so s = 0.25 and t = 0.5.
    return Vec2(Cross(p3 - p1, second), Cross(p3 - p1, first)) / Cross(first, second);
}

} // namespace

int RepeatIndex(int idx, int arrayLength) {
    if (arrayLength <= 0) {
        throw ArgumentError("an index cannot wrap round an empty array");
    }
    // The remainder takes the sign of `idx`: -1 % 5 is -1, and adding the length makes it 4.
    const int remainder = idx % arrayLength;
    return remainder < 0 ? remainder + arrayLength : remainder;
}

int IdxClockwiseDistance(int from, int to, int arrayLength) {
    // Expects both indices within the ring: from 4 to 1 in a ring of 5 takes 1 - 4 + 5 = 2 steps.
    return to < from ? to - from + arrayLength : to - from;
}

float SmoothStep(float value, float min, float max) {
    return value < min ? 0.0f : value > max ? 1.0f : (value - min) / (max - min);
}

bool AreSignsSame(float a, float b) {
    return (a < 0.0f && b < 0.0f) || (a > 0.0f && b > 0.0f) || (a == 0.0f && b == 0.0f);
}

Vec3 Project(const Vec3& vec, const Vec3& projectOnNormalized) {
    return ProjectOn(vec, projectOnNormalized);
}

Vec2 Project(const Vec2& vec, const Vec2& projectOnNormalized) {
    return ProjectOn(vec, projectOnNormalized);
}

Vec2 GetNormal(const Vec2& lineP1, const Vec2& lineP2, const Vec2& sideP) {
    const Vec2 line = lineP2 - lineP1;
    const Vec2 left = Normalized(Vec2(-line.y, line.x));
    // The line comes second here, so a point on its left gives a negative product: for (0, 0) to
    // (1, 0) and a side point (0, 1) it is -1, and the normal is (0, -1).
    return Cross(sideP - lineP1, line) >= 0.0f ? left : -left;
}

Vec2 FixNormal(const Vec2& normal, const Vec2& surfaceNormal) {
    return glm::dot(normal, surfaceNormal) < 0.0f ? -normal : normal;
}

float AngleBetweenLineAndPoint(const Vec2& lineStart, const Vec2& lineEnd, const Vec2& point) {
    return std::abs(SignedAngle(lineEnd - lineStart, point - lineStart));
}

float ClockwiseAngle(const Vec2& from, const Vec2& to) {
    return ToClockwise(SignedAngle(from, to));
}

float ClockwiseAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = Angle(from, to);
    // An angle in space has no sign of its own, so the axis supplies it: from x to y about z the
    // cross product follows the axis, and 90 degrees becomes 270 clockwise.
    return ToClockwise(glm::dot(axis, glm::cross(from, to)) >= 0.0f ? angle : -angle);
}

bool IsInsidePolygon(std::span<const Vec2> polygon, const Vec2& point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& corner = polygon[i];
        const Vec2& previous = i == 0 ? polygon.back() : polygon[i - 1];
        const Vec2 edge = previous - corner;
        // A corner level with the point counts as lying on one side only, so a ray through a
        // corner is not counted twice where the outline passes on upwards. Level edges never
        // qualify, which keeps edge.y from being 0 in the division below.
        const bool spansHeight = (point.y < previous.y) != (point.y < corner.y);
        // Counts only edges to the right of the point. In a square from (0, 0) to (4, 4), the
        // point (1, 2) has the edge at x = 4 to its right and the one at x = 0 to its left: one
        // flip, so inside.
        if (spansHeight && point.x < edge.x * (point.y - corner.y) / edge.y + corner.x) {
            inside = !inside;
        }
    }
    return inside;
}

Vec3 Barycentric(const Vec3& p, const Vec3& triangleA, const Vec3& triangleB,
                 const Vec3& triangleC) {
    constexpr float SameSlope = 0.001f;
    const float slopeA = (triangleA.x - triangleB.x) / (triangleA.y - triangleB.y);
    const float slopeC = (triangleC.x - triangleB.x) / (triangleC.y - triangleB.y);
    // A slope is NaN, from 0 / 0, when B coincides with A or C as seen along z.
    if (std::isnan(slopeA) || std::isnan(slopeC) || std::abs(slopeA - slopeC) <= SameSlope) {
        return Vec3(-1.0f);
    }

    const Vec3 toB = triangleB - triangleA;
    const Vec3 toC = triangleC - triangleA;
    const Vec3 toP = p - triangleA;
    const float bb = glm::dot(toB, toB);
    const float bc = glm::dot(toB, toC);
    const float cc = glm::dot(toC, toC);
    const float pb = glm::dot(toP, toB);
    const float pc = glm::dot(toP, toC);
    const float determinant = bb * cc - bc * bc;
    if (determinant == 0.0f) { // level corners in a row, whose infinite slopes do not compare
        return Vec3(-1.0f);
    }
    // Solves toP = weightB * toB + weightC * toC after taking the dot product with each edge. For
    // A (0, 0, 0), B (4, 0, 0), C (0, 4, 0) and p (1, 1, 0), both weights are 16 * 4 / 256 = 0.25,
    // which leaves 0.5 for A.
    const float weightB = (cc * pb - bc * pc) / determinant;
    const float weightC = (bb * pc - bc * pb) / determinant;
    return {weightB, weightC, 1.0f - weightB - weightC};
}

bool DoesTriangleContains(const Vec2& triangleA, const Vec2& triangleB, const Vec2& triangleC,
                          const Vec2& point) {
    const auto sides = SidesOfEdges(triangleA, triangleB, triangleC, point);
    // With clockwise corners the inside lies to the right of each edge, where the products are
    // negative; the other winding is left to InsideTriangle.
    return std::ranges::all_of(sides, [](float side) { return side <= 0.0f; }) ||
           InsideTriangle(triangleA, triangleB, triangleC, point);
}

bool InsideTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& p) {
    return std::ranges::all_of(SidesOfEdges(a, b, c, p), [](float side) { return side >= 0.0f; });
}

bool AreColinear(const Vec2& p1, const Vec2& p2, const Vec2& p3) {
    constexpr float Tolerance = 0.0001f; // of twice the triangle's area
    // Summed in this order, as rounding decides near-collinear triples.
    return std::abs((p3.y - p1.y) * p2.x + (p2.y - p3.y) * p1.x + (p1.y - p2.y) * p3.x) < Tolerance;
}

bool IsPathClockwise(std::span<const Vec2> path) {
    float doubleArea = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2& next = path[(i + 1) % path.size()];
        // Adds twice the signed area between the edge and the x axis, positive for an edge running
        // right above it. The corners (0, 0), (0, 1), (1, 1) add 0 + 2 - 1 = 1, so they run
        // clockwise.
        doubleArea += (next.x - path[i].x) * (path[i].y + next.y);
    }
    return doubleArea > 0.0f;
}

bool AreLinesIntersecting(const Vec2& line1P1, const Vec2& line1P2, const Vec2& line2P1,
                          const Vec2& line2P2, bool shouldIncludeEndPoints) {
    constexpr float Start = 0.00001f;
    constexpr float End = 0.99999f;
    // The infinite or NaN shares of parallel lines fail these comparisons, so no separate test is
    // needed.
    const auto isOnSegment = [&](float share) {
        return shouldIncludeEndPoints ? share >= Start && share <= End
                                      : share > Start && share < End;
    };
    const Vec2 shares = MeetingShares(line1P1, line1P2, line2P1, line2P2);
    return isOnSegment(shares.x) && isOnSegment(shares.y);
}

void FindLineIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                          bool& lineIntersects, bool& segmentIntersects, Vec2& intersection,
                          Vec2& closeP1, Vec2& closeP2) {
    const Vec2 shares = MeetingShares(p1, p2, p3, p4);
    // One share is enough to check, as both are divided by the same cross product; when that is 0,
    // neither is finite.
    if (!std::isfinite(shares.x)) {
        lineIntersects = segmentIntersects = false;
        intersection = closeP1 = closeP2 = Vec2(std::numeric_limits<float>::quiet_NaN());
        return;
    }
    lineIntersects = true;
    // Clamping leaves a share unchanged only within [0, 1], so equality means that the lines meet
    // on both segments, ends included.
    segmentIntersects = shares == Vec2(Clamp01(shares.x), Clamp01(shares.y));
    // The shares are clamped for the near points but not for the intersection: a share of 1.5
    // along (0, 0)-(2, 0) gives closeP1 = (2, 0) and intersection = (3, 0).
    closeP1 = Lerp(p1, p2, shares.x);
    closeP2 = Lerp(p3, p4, shares.y);
    intersection = LerpUnclamped(p1, p2, shares.x);
}

bool FindLineIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                          Vec2& intersection) {
    bool lines = false, segments = false;
    Vec2 closeP1{}, closeP2{};
    FindLineIntersection(p1, p2, p3, p4, lines, segments, intersection, closeP1, closeP2);
    return lines;
}

bool FindLineSegmentIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                                 Vec2& intersection) {
    bool lines = false, segments = false;
    Vec2 closeP1{}, closeP2{};
    FindLineIntersection(p1, p2, p3, p4, lines, segments, intersection, closeP1, closeP2);
    // `intersection` is written even when this is false: it then holds a point outside at least
    // one segment, or NaN for parallel lines.
    return segments;
}

} // namespace VemorLib::VemMath
