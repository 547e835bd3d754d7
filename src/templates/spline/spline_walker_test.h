#pragma once

#include "templates/spline/bezier_spline.h"

namespace VemorGame::Templates::Spline {

/// Draws a walk along a spline in equal steps, as gizmos, and logs any step that jumps.
class SplineWalkerTest final : public Behaviour {
public:
    /// Walks drawn in each frame, each with its sphere and line.
    static constexpr int MostSteps = 1000;

    Ref<BezierSpline> bezierSpline;
    int nSteps = 0;
    int currentStep = 0; // is marked in green

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    void OnCreate() override;
    void OnDrawGizmos() override;

private:
    float StepLength() const;
};

} // namespace VemorGame::Templates::Spline
