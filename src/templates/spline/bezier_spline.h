#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_budget.h"
#include "templates/spline/spline_walker.h"

#include <vector>

namespace VemorGame::Templates::Spline {

/// Cubic curves joined end to end. Every third point is a joint, and the points beside a joint are
/// its handles. The parameter `t` runs from 0 to 1, each curve taking an equal share, and is
/// clamped to that range. Distances are in the object's own units.
class BezierSpline final : public Behaviour {
public:
    /// What a joint's one handle does when the other moves.
    enum class BezierControlPointMode {
        Free,
        Aligned, // points the opposite way, and keeps its length
        Mirrored,
    };

    struct Sample {
        float t = 0.0f;
        Vec3 pos{}; // in the world
    };

    static constexpr float SamplePointGapLength = 0.05f;
    /// In the object's own units: 20,000 samples at most.
    static constexpr float MaxLength = 1000.0f;
    /// Of all splines of a scene, at 16 bytes each.
    static constexpr SceneCost SceneSamples{"samples of splines", 1'000'000};

    std::vector<Vec3> points;   // local; 3 for each curve and 1 more
    std::vector<float> lengths; // of each curve; every edit keeps them right
    float totalLength = 0.0f;
    std::vector<Sample> samplePoints; // taken once, on creation; the very end is not among them

    BezierSpline() { OnReset(); }

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

    Vec3 GetPointWorld(float t) const;
    /// A world vector, per unit of the current curve's own parameter.
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
    Vec3 GetPointAtDistance(float distance) const;

    SplineWalker GetStartWalker() const;
    SplineWalker GetEndWalker() const;
    SplineWalker GetWalker(float t) const;
    /// Searches the samples, and throws IndexError when there are fewer than two.
    SplineWalker GetClosestPoint(const Vec3& pos) const;

    // These stop at the spline's ends, even on a loop.
    void Walk(SplineWalker& walker, float distance) const;
    void WalkBack(SplineWalker& walker, float distance) const;

    /// Negative when `wTo` lies before `wFrom`.
    float GetSignedDistance(const SplineWalker& wFrom, const SplineWalker& wTo) const;
    float Distance(const SplineWalker& w1, const SplineWalker& w2) const;

    Vec3 GetControlPointLocal(int i) const;
    /// A joint takes its handles along.
    void SetControlPointLocal(int i, Vec3 point);

    // A joint and its handles share one mode.
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// In a loop the first and the last joint act as one.
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// Keeps the points at a local height of 0.
    bool Snap() const { return snap; }
    void SetSnap(bool value);

    /// Inserts a copy of the curve after it, moved to start where the curve ends.
    void AddCurve(int curveIdx);
    /// Takes a curve out with the joint that it starts at. The last curve goes with the joint that
    /// it ends at instead, and so does a loop's first, since the seam stays where it is. Does
    /// nothing for the only curve, or for one that does not exist.
    void RemoveCurve(int curveIdx);
    void Reverse();

    void Describe(Fields& fields) override;
    void OnReset() override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    void OnCreate() override;

private:
    struct CurvePlace {
        int curve;
        float t; // the curve's own parameter
    };

    std::size_t SampleCount() const; // taken on creation
    CurvePlace GetIdx(float t) const;
    float GetT(CurvePlace place) const;
    Vec3 WorldPoint(CurvePlace place) const;
    Vec3 GetFirstDerivative(CurvePlace place) const;
    SplineWalker WalkerOnCurve(int curve, float distance) const;

    void DragHandles(int jointPoint, const Vec3& destination);
    void EnforceMode(int i);
    void CloseLoop();
    void UpdateLengths();

    std::vector<BezierControlPointMode> modes; // of each joint
    bool loop = false;
    bool snap = false;
};

std::span<const EnumName<BezierSpline::BezierControlPointMode>>
    NamesOf(BezierSpline::BezierControlPointMode);

} // namespace VemorGame::Templates::Spline
