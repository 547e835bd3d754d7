#pragma once

#include "engine/math/vector.h"
#include "lib/names.h"

#include <span>
#include <vector>

/// Geometry in the plane, with y up. Angles are degrees.
namespace VemorLib::VemMath {

// Indices and scalars

/// Wraps into [0, arrayLength). Throws ArgumentError unless the length is positive.
int RepeatIndex(int idx, int arrayLength);

/// The steps forward from one index of a ring to another.
int IdxClockwiseDistance(int from, int to, int arrayLength);

/// A straight ramp from 0 at `min` to 1 at `max`, in spite of its name.
float SmoothStep(float value, float min, float max);

/// Zero is a sign of its own.
bool AreSignsSame(float a, float b);

// Vectors, normals and angles

// The second vector may have any length but 0.
Vec3 Project(const Vec3& vec, const Vec3& projectOnNormalized);
Vec2 Project(const Vec2& vec, const Vec2& projectOnNormalized);

/// The line's unit normal that points away from `sideP`; to the left if that is on the line.
Vec2 GetNormal(const Vec2& lineP1, const Vec2& lineP2, const Vec2& sideP);

/// `normal`, flipped if it points against `surfaceNormal`.
Vec2 FixNormal(const Vec2& normal, const Vec2& surfaceNormal);

/// As seen from `lineStart`, in [0, 180].
float AngleBetweenLineAndPoint(const Vec2& lineStart, const Vec2& lineEnd, const Vec2& point);

// In [0, 360).
float ClockwiseAngle(const Vec2& from, const Vec2& to);
float ClockwiseAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Triangles and polygons

/// By the even-odd rule.
bool IsInsidePolygon(std::span<const Vec2> polygon, const Vec2& point);

/// The weights of B, C and A, in that order; all -1 when the triangle looks flat from along z.
Vec3 Barycentric(const Vec3& p, const Vec3& triangleA, const Vec3& triangleB,
                 const Vec3& triangleC);

/// For either winding. The edges count as inside.
bool DoesTriangleContains(const Vec2& triangleA, const Vec2& triangleB, const Vec2& triangleC,
                          const Vec2& point);

/// For counter-clockwise triangles only. The edges count as inside.
bool InsideTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& p);

bool AreColinear(const Vec2& p1, const Vec2& p2, const Vec2& p3);
bool IsPathClockwise(std::span<const Vec2> path);

// Lines

/// Whether two segments cross. A touch at the very end of one never counts; the flag decides only
/// the limit itself, a hundred-thousandth of the length further in.
bool AreLinesIntersecting(const Vec2& line1P1, const Vec2& line1P2, const Vec2& line2P1,
                          const Vec2& line2P2, bool shouldIncludeEndPoints);

/// Intersects p1-p2 with p3-p4. `closeP1` and `closeP2` are the points of the two segments nearest
/// to the intersection. Parallel and coincident lines do not intersect, and all points are NaN.
void FindLineIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                          bool& lineIntersects, bool& segmentIntersects, Vec2& intersection,
                          Vec2& closeP1, Vec2& closeP2);
bool FindLineIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                          Vec2& intersection);
bool FindLineSegmentIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                                 Vec2& intersection);

// Shapes and paths

// Counter-clockwise from the top. These throw ArgumentError for a negative count.
std::vector<Vec2> ShapeCircle(const Vec2& center, float radius, int nPoints);
std::vector<Vec3> ShapeCircle(const Vec3& center, float radius, int nPoints);

/// Clockwise from the top left.
std::vector<Vec2> ShapeRect(const Vec2& center, const Vec2& size);

/// Throws IndexError for an empty loop.
float GetLineLength(std::span<const Vec2> points, bool loop);

/// Moves a cursor, a corner and the distance past it, round the closed loop of `points`. Throws
/// ArgumentError when the loop is too short ever to use up the movement.
void NextPoint(std::span<const Vec2> points, int& currentIdx, float& currentDis, float movement);

/// Appends evenly spaced points of an open path, and its two ends. Throws ArgumentError for a
/// spacing that is not positive and finite, or too small to make headway along some segment.
void SamplePath(std::span<const Vec2> points, std::vector<Vec2>& result,
                float distanceBetweenPoints);

/// Runs from `p1` to `p2`.
Vec2 HermiteInterpolate(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t,
                        float tension, float bias);

/// Replaces each corner with an arc, unless that has fewer than two steps, as with a negative step.
/// A corner too tight for the radius shrinks it, for all later corners too. Throws ArgumentError
/// for a step of 0 or NaN, or one so small that an int cannot count a corner's steps, and
/// IndexError for an empty open line.
std::vector<Vec2> SmoothLine(std::span<const Vec2> points, float radius, float smoothingStepAngle,
                             bool loop);

} // namespace VemorLib::VemMath
