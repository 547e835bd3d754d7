/*
 * Walks a spline in equal steps to exercise Walk, once on creation and again for each drawing of
 * the gizmos. The drawn walk starts afresh each time, marks each step with a sphere and a line,
 * and logs a step that carried the walker too far.
 */
#include "templates/spline/spline_walker_test.h"

#include "engine/core/log.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/require_between.h"

#include <fmt/core.h>

#include <algorithm>

namespace VemorGame::Templates::Spline {
namespace {

constexpr int TrialSteps = 100;
constexpr float StepRadius = 0.1f;
constexpr float CurrentStepRadius = 0.2f;
constexpr float AllowedExcess = 0.1f;

} // namespace

void SplineWalkerTest::Describe(Fields& fields) {
    fields("bezierSpline", bezierSpline).NotNull(); // walked each frame
    fields("nSteps", nSteps);
    fields("currentStep", currentStep);
}

void SplineWalkerTest::OnValidate() {
    RequireBetween("nSteps", nSteps, 0, MostSteps);
}

void SplineWalkerTest::Spend(SceneBudget& budget) const {
    constexpr std::size_t GizmosOfAStep = 2; // its sphere and its line
    budget.Spend(SceneGizmos, GizmosOfAStep * static_cast<std::size_t>(nSteps));
}

// The number of steps here does not depend on nSteps. When nSteps is below 100 the walk goes on
// past the spline's end, where Walk holds the walker.
void SplineWalkerTest::OnCreate() {
    SplineWalker walker = bezierSpline->GetStartWalker();
    for (int step = 0; step < TrialSteps; ++step) {
        bezierSpline->Walk(walker, StepLength());
    }
}

void SplineWalkerTest::OnDrawGizmos() {
    DebugDraw& draw = DebugDraw::Current();
    SplineWalker walker = bezierSpline->GetStartWalker();
    for (int step = 0; step < nSteps; ++step) {
        // Saved first, because Walk overwrites the walker that both the line and the check compare
        // against.
        const Vec3 from = walker.currentPos;
        const bool isCurrent = step == currentStep;
        const Color color = isCurrent ? Colors::Green : Colors::Red;
        draw.Sphere(from, isCurrent ? CurrentStepRadius : StepRadius, color);

        bezierSpline->Walk(walker, StepLength());
        draw.Line(from, walker.currentPos, color);
        // A straight line is no longer than the arc it spans, so on an unscaled spline a larger
        // gap means that Walk overshot. The allowance absorbs the search's error.
        if (glm::distance(from, walker.currentPos) > StepLength() + AllowedExcess) {
            Log::Info(fmt::format("Error{}", step));
        }
    }
}

float SplineWalkerTest::StepLength() const {
    // A length of 10 in 4 steps gives 2.5. Validation admits 0 steps, and OnCreate still asks for
    // a length then, hence the minimum of 1.
    return bezierSpline->totalLength / static_cast<float>(std::max(nSteps, 1));
}

} // namespace VemorGame::Templates::Spline
