/*
 * Keeps a chain of cubic curves editable and lets walkers travel along it by distance. Edits
 * change the points and modes, restore the rules for handles, loop and snap, and finish by
 * measuring the curves again. Walk, WalkBack and Distance depend on those lengths to cross from
 * curve to curve, and leave only the last stretch to the search in BezierMath. Points and lengths
 * are local, while walkers and samples carry world positions. The closest point is looked up among
 * samples taken in OnCreate, so that must have run first.
 */
#include "templates/spline/bezier_spline.h"

#include "engine/core/checked_index.h"
#include "engine/scene/require_between.h"
#include "lib/math/vec3_math.h"
#include "templates/spline/bezier_math.h"

#include <algorithm>
#include <limits>

namespace VemorGame::Templates::Spline {
namespace {

using Mode = BezierSpline::BezierControlPointMode;

constexpr int PointsPerCurve = 3; // not counting the joint that it starts at

int FirstPointOf(int curve) {
    return curve * PointsPerCurve;
}

// A joint and the handles on both sides of it share a number: points 2, 3 and 4 give joint 1, and
// points 0 and 1 give joint 0.
int JointOf(int point) {
    return (point + 1) / PointsPerCurve;
}

} // namespace

std::span<const EnumName<Mode>> NamesOf(Mode) {
    static constexpr EnumName<Mode> Names[] = {
        {"Free", Mode::Free}, {"Aligned", Mode::Aligned}, {"Mirrored", Mode::Mirrored}};
    return Names;
}

Vec3 BezierSpline::GetPointWorld(float t) const {
    return WorldPoint(GetIdx(t));
}

Vec3 BezierSpline::GetVelocity(float t) const {
    // A fourth component of 0 keeps the object's position out of the result, since this is a
    // direction and not a point.
    return GetTransform().LocalToWorld() * Vec4(GetFirstDerivative(GetIdx(t)), 0.0f);
}

Vec3 BezierSpline::GetPointAtDistance(float distance) const {
    if (distance >= totalLength) {
        return GetEndWalker().currentPos;
    }
    SplineWalker walker = GetStartWalker();
    if (distance > 0.0f) {
        Walk(walker, distance);
    }
    return walker.currentPos;
}

SplineWalker BezierSpline::GetStartWalker() const {
    return {0, 0.0f, GetTransform().TransformPoint(At(points, 0)), 0.0f};
}

SplineWalker BezierSpline::GetEndWalker() const {
    const int last = CurveCount() - 1;
    return {last, At(lengths, last), GetTransform().TransformPoint(points.back()), 1.0f};
}

SplineWalker BezierSpline::GetWalker(float t) const {
    if (t >= 1.0f) {
        return GetEndWalker();
    }
    const CurvePlace place = GetIdx(t);
    const float distance =
        BezierMath::GetLengthSimpsons(points, FirstPointOf(place.curve), 0.0f, place.t);
    return {place.curve, distance, WorldPoint(place), Clamp01(t)};
}

// Projects the position onto the segment between each two neighbouring samples and keeps the
// nearest. The place along that segment is then carried over to the parameter: halfway between
// samples at t 0.2 and 0.3 gives 0.25. The walker's position is taken from the curve itself, not
// from the segment.
SplineWalker BezierSpline::GetClosestPoint(const Vec3& pos) const {
    const auto closestAfter = [&](int sample) {
        return Vec3Math::GetClosestPointOnLineSegment(pos, At(samplePoints, sample).pos,
                                                      At(samplePoints, sample + 1).pos);
    };
    int nearest = 0;
    float leastSqrDistance = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < Count(samplePoints); ++i) {
        if (const float sqrDistance = SqrLength(closestAfter(i) - pos);
            sqrDistance < leastSqrDistance) {
            leastSqrDistance = sqrDistance;
            nearest = i;
        }
    }

    const Sample& from = At(samplePoints, nearest);
    const Sample& to = At(samplePoints, nearest + 1);
    const float gap = glm::distance(from.pos, to.pos);
    // Neighbouring samples can coincide, and the division would then fail.
    const float share = gap > 0.0f ? glm::distance(from.pos, closestAfter(nearest)) / gap : 0.0f;
    return GetWalker(Lerp(from.t, to.t, share));
}

// Counts the distance from the start of the current curve and takes off whole curves. With lengths
// 2 and 3, a walker at 1.5 on curve 0 that goes 1 further has 2.5, which leaves 0.5 on curve 1.
// Reaching a curve's end exactly moves on to the next curve, and running out of curves gives the
// end walker.
void BezierSpline::Walk(SplineWalker& walker, float distance) const {
    float rest = walker.currentDistance + distance;
    int curve = walker.currentCurveIdx;
    while (curve < CurveCount() && rest >= At(lengths, curve)) {
        rest -= At(lengths, curve++);
    }
    walker = curve < CurveCount() ? WalkerOnCurve(curve, rest) : GetEndWalker();
}

// The reverse of Walk: from 0.5 on curve 1, going back 1 leaves -0.5, and adding curve 0's length
// of 2 gives 1.5 there. A rest still negative on curve 0 means the start was passed.
void BezierSpline::WalkBack(SplineWalker& walker, float distance) const {
    float rest = walker.currentDistance - distance;
    int curve = walker.currentCurveIdx;
    while (rest < 0.0f && curve > 0) {
        rest += At(lengths, --curve);
    }
    walker = rest >= 0.0f ? WalkerOnCurve(curve, rest) : GetStartWalker();
}

float BezierSpline::GetSignedDistance(const SplineWalker& wFrom, const SplineWalker& wTo) const {
    return wFrom.t <= wTo.t ? Distance(wFrom, wTo) : -Distance(wFrom, wTo);
}

float BezierSpline::Distance(const SplineWalker& w1, const SplineWalker& w2) const {
    const SplineWalker& first = w1.t <= w2.t ? w1 : w2;
    const SplineWalker& second = w1.t <= w2.t ? w2 : w1;
    float wholeCurves = 0.0f;
    for (int curve = first.currentCurveIdx; curve < second.currentCurveIdx; ++curve) {
        wholeCurves += At(lengths, curve);
    }
    // The end of one curve and the start of the next share a `t`, so either may come first.
    for (int curve = second.currentCurveIdx; curve < first.currentCurveIdx; ++curve) {
        // For example, a walker at 0 on curve 1 taken as first, and one at the end of curve 0, 2
        // long, as second: -2 - 0 + 2 gives 0.
        wholeCurves -= At(lengths, curve);
    }
    return wholeCurves - first.currentDistance + second.currentDistance;
}

BezierSpline::CurvePlace BezierSpline::GetIdx(float t) const {
    const float curves = Clamp01(t) * static_cast<float>(CurveCount());
    // With 4 curves, 0.625 becomes 2.5, which is curve 2 at 0.5. A parameter of 1 becomes 4.0 and
    // would name a fifth curve; the limit makes it curve 3 at 1.
    const int curve = std::min(static_cast<int>(curves), CurveCount() - 1);
    return {curve, curves - static_cast<float>(curve)};
}

float BezierSpline::GetT(CurvePlace place) const {
    return (static_cast<float>(place.curve) + place.t) / static_cast<float>(CurveCount());
}

Vec3 BezierSpline::WorldPoint(CurvePlace place) const {
    return GetTransform().TransformPoint(
        BezierMath::GetPoint(points, FirstPointOf(place.curve), place.t));
}

Vec3 BezierSpline::GetFirstDerivative(CurvePlace place) const {
    return BezierMath::DeCasteljausAlgorithmDerivative(points, FirstPointOf(place.curve), place.t);
}

SplineWalker BezierSpline::WalkerOnCurve(int curve, float distance) const {
    const float t = BezierMath::GetTValueAtDistance(
        points, FirstPointOf(curve), distance, At(lengths, curve), BezierMath::MaxIterationNumber,
        BezierMath::DefaultTargetError);
    // The walker keeps the distance it was given, not one measured back from the found parameter,
    // so the search's error does not add up over many steps.
    return {curve, distance, WorldPoint({curve, t}), GetT({curve, t})};
}

Vec3 BezierSpline::GetControlPointLocal(int i) const {
    return At(points, i);
}

void BezierSpline::SetControlPointLocal(int i, Vec3 point) {
    if (snap) {
        point = Flattened(point);
    }
    // This must come before the joint is overwritten, because the handles' shift is worked out
    // from its old place.
    if (i % PointsPerCurve == 0) {
        DragHandles(i, point);
    }
    At(points, i) = point;
    EnforceMode(i);
    UpdateLengths();
}

void BezierSpline::DragHandles(int jointPoint, const Vec3& destination) {
    // Taken before the seam's points are overwritten below, which would leave a shift of 0.
    const Vec3 delta = destination - At(points, jointPoint);
    const int last = ControlPointCount() - 1;
    const bool isSeam = loop && (jointPoint == 0 || jointPoint == last);
    if (isSeam) {
        points.front() = points.back() = destination;
    }
    // The seam's handles sit at opposite ends of the list: in a loop of 7 points, moving point 0
    // or 6 shifts points 5 and 1. An end joint of an open spline has a single handle.
    if (isSeam || jointPoint > 0) {
        At(points, (isSeam ? last : jointPoint) - 1) += delta;
    }
    if (isSeam || jointPoint < last) {
        At(points, (isSeam ? 0 : jointPoint) + 1) += delta;
    }
}

Mode BezierSpline::GetControlPointMode(int index) const {
    return At(modes, JointOf(index));
}

void BezierSpline::SetControlPointMode(int index, Mode mode) {
    const int joint = JointOf(index);
    At(modes, joint) = mode;
    if (loop && (joint == 0 || joint == CurveCount())) {
        modes.front() = modes.back() = mode;
    }
    // The handle at the given index stays put and the opposite one gives way; for a joint, the
    // handle before it stays.
    EnforceMode(index);
    UpdateLengths();
}

// Turning the loop on moves the last point onto the first. Turning it off leaves the points where
// they are.
void BezierSpline::SetLoop(bool value) {
    loop = value;
    CloseLoop();
    UpdateLengths();
}

void BezierSpline::SetSnap(bool value) {
    snap = value;
    if (snap) {
        std::ranges::transform(points, points.begin(), Flattened);
    }
    UpdateLengths();
}

void BezierSpline::AddCurve(int curveIdx) {
    const int curve = std::clamp(curveIdx, 0, CurveCount() - 1);
    const auto start = points.begin() + FirstPointOf(curve);
    const Vec3 delta = start[PointsPerCurve] - start[0];
    // On one axis, a curve 0 1 2 3 is followed by 4 5 6, sharing the joint at 3. The new values
    // are computed before the insertion, which may invalidate the iterator.
    points.insert(start + PointsPerCurve + 1,
                  {start[1] + delta, start[2] + delta, start[3] + delta});
    modes.insert(modes.begin() + curve + 1, Mode(At(modes, curve + 1)));
    EnforceMode(FirstPointOf(curve));
    CloseLoop();
    UpdateLengths();
}

void BezierSpline::RemoveCurve(int curveIdx) {
    if (curveIdx < 0 || curveIdx >= CurveCount() || CurveCount() == 1) {
        return;
    }
    // In an open spline of 10 points, removing curve 1 erases points 3 to 5: its first joint and
    // both of its handles. Removing curve 2, the last, erases 7 to 9 instead, since point 6 must
    // remain as the new end.
    const bool sparesFirstJoint = curveIdx == CurveCount() - 1 || (loop && curveIdx == 0);
    const int skip = sparesFirstJoint ? 1 : 0;
    const auto first = points.begin() + FirstPointOf(curveIdx) + skip;
    points.erase(first, first + PointsPerCurve);
    modes.erase(modes.begin() + curveIdx + skip);
    if (!sparesFirstJoint) {
        EnforceMode(FirstPointOf(curveIdx) + 1); // the joint that moved up keeps its own handle
    }
    CloseLoop();
    UpdateLengths();
}

// Each handle stays beside its joint and each mode moves with its joint, so the shape is unchanged
// and no handle needs adjusting.
void BezierSpline::Reverse() {
    std::ranges::reverse(points);
    std::ranges::reverse(modes);
    UpdateLengths();
}

/// Brings the other handle of point i's joint into line. A joint itself counts as the one before
/// it.
void BezierSpline::EnforceMode(int i) {
    const int joint = JointOf(i);
    const Mode mode = At(modes, joint);
    // An end joint of an open spline has no second handle to bring into line.
    if (mode == Mode::Free || (!loop && (joint == 0 || joint == CurveCount()))) {
        return;
    }
    const int middle = FirstPointOf(joint);
    // In a loop, the handle before the first joint is the last but one point, and the handle after
    // the last joint is point 1.
    Vec3& before = At(points, joint == 0 ? ControlPointCount() - 2 : middle - 1);
    Vec3& after = At(points, joint == CurveCount() ? 1 : middle + 1);
    const Vec3& fixed = i > middle ? after : before;
    Vec3& enforced = i > middle ? before : after;

    const Vec3& center = At(points, middle);
    const Vec3 tangent = center - fixed;
    // With the joint at 3 and the fixed handle at 1, Mirrored puts the other at 5. Aligned keeps
    // its distance, so one that was 1 away goes to 4.
    enforced =
        center +
        (mode == Mode::Aligned ? Normalized(tangent) * glm::distance(center, enforced) : tangent);
}

// The first joint wins: its place and mode overwrite the last one's. The handle before the seam
// then decides where the one after it goes.
void BezierSpline::CloseLoop() {
    if (loop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

// An edit that skipped this would leave Walk and Distance counting with the old curves.
void BezierSpline::UpdateLengths() {
    lengths.clear();
    totalLength = 0.0f;
    for (int curve = 0; curve < CurveCount(); ++curve) {
        totalLength += lengths.emplace_back(
            BezierMath::GetLengthSimpsons(points, FirstPointOf(curve), 0.0f, 1.0f));
    }
}

void BezierSpline::Describe(Fields& fields) {
    fields("points", points);
    fields("modes", modes);
    fields("loop", loop);
    fields("snap", snap);
    // For clones. Loading works them out anew.
    fields("lengths", lengths);
    fields("totalLength", totalLength);
}

void BezierSpline::OnReset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {Mode::Free, Mode::Free};
    UpdateLengths();
}

void BezierSpline::OnValidate() {
    // The division in CurveCount rounds down, so the second test is what catches stray points: 6
    // points count as 1 curve, which needs 4.
    if (CurveCount() < 1 || ControlPointCount() != FirstPointOf(CurveCount()) + 1) {
        throw ArgumentError("a spline needs 4 points, and 3 more for each further curve");
    }
    if (Count(modes) > CurveCount() + 1) {
        throw ArgumentError("a spline has more modes than joints");
    }
    // Missing modes are filled in before the setters below, which need one for each joint. The
    // setters then apply snap and loop to the loaded points and measure the result, so the length
    // is checked last.
    modes.resize(static_cast<std::size_t>(CurveCount()) + 1, Mode::Free);
    SetSnap(snap);
    SetLoop(loop);
    RequireBetween("the spline's length", totalLength, 0.0f, MaxLength);
}

void BezierSpline::Spend(SceneBudget& budget) const {
    budget.Spend(SceneSamples, SampleCount());
}

std::size_t BezierSpline::SampleCount() const {
    return static_cast<std::size_t>(std::ceil(totalLength / SamplePointGapLength));
}

// Spreads the samples evenly at no more than the set gap: a length of 1.02 needs 21 samples, about
// 0.0486 apart. A spline of length 0 gets none, so the loop's division by the count is not
// reached. The positions are those of the object at this moment and do not follow it later.
void BezierSpline::OnCreate() {
    const auto count = static_cast<float>(SampleCount());
    samplePoints.assign(static_cast<std::size_t>(count), {});
    SplineWalker walker = GetStartWalker();
    for (Sample& sample : samplePoints) {
        sample = {walker.t, walker.currentPos};
        Walk(walker, totalLength / count);
    }
}

} // namespace VemorGame::Templates::Spline
