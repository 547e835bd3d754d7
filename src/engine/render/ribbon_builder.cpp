/*
 * Turns a line's points into a flat mesh in stages: an even path, a smoothed path, sections across
 * it, and three strips swept over the sections. Each stage works on what the one before left in
 * `path` or `sections`, so their order is fixed, and both are refilled for each line. Within a
 * strip, every new pair of vertices is joined to the pair before it, so a strip has to open with a
 * cut that is not joined.
 */
#include "engine/render/ribbon_builder.h"

#include "engine/assets/material.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quad.h"

#include <utility>

namespace Engine {
namespace {

constexpr float Spacing = 0.2f;     // between the points of the even path
constexpr float MaxSteps = 2000.0f; // a longer line is spaced more widely
constexpr int SmoothingPasses = 3;
constexpr float MaxTurn = 15.0f * DegToRad; // from one section to the next
constexpr int CapSteps = 6;                 // per quarter circle

constexpr float Lift = 0.03f; // clears the ground that the path is on
constexpr float RimWidth = 0.09f;
constexpr Color SideTint{0.56f, 0.6f, 0.72f, 1.0f};
constexpr float RimPaleness = 0.85f;

float HeadingOf(const Vec3& direction) {
    return std::atan2(direction.x, direction.z);
}

// Alpha is set to 1 whatever the inputs hold, which keeps the ribbon opaque.
Color Tinted(const Color& color, const Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, 1.0f};
}

} // namespace

void RibbonBuilder::Add(const LineRenderer& line, Mesh& mesh) {
    if (!Resample(line.points)) {
        return;
    }
    Smooth();
    CutSections(line);

    const Color color = line.material ? line.material->color : Colors::White;
    // At the default thickness the side lies 0.19 below the path. Rim and deck share one height,
    // and the rim shows only where the deck's inset of 0.09 leaves it uncovered.
    AddStrip({Lift - line.thickness, 0.0f, Tinted(color, SideTint)}, mesh);
    AddStrip({Lift, 0.0f, color, RimPaleness}, mesh);
    AddStrip({Lift, RimWidth, color}, mesh);
}

/// Fills `path`, unless the points have no length to draw.
bool RibbonBuilder::Resample(const std::vector<Vec3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    // An empty or single-point list gives length 0, and a NaN or infinite coordinate between
    // points gives a length that is not finite. Both stop here, so `points.front()` below exists.
    if (!std::isfinite(length) || length < MinDirectionLength) {
        return false;
    }

    // A fixed step from the start keeps a line still while its end is being drawn out.
    const float step = std::max(Spacing, length / MaxSteps);
    path.assign(1, points.front());
    float covered = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        // Samples stop half a step short of the end, so the exact last point never crowds the one
        // before it. With length 1.05 and step 0.2 the last sample is at 0.8, since 1.0 is past
        // 0.95.
        const float reach = std::min(covered + segment, length - step * 0.5f);
        // Distance comes from the number of samples, not from a running sum, so rounding does not
        // build up. A segment of no length takes no sample, so nothing is divided by zero.
        for (float next; (next = step * static_cast<float>(path.size())) < reach;) {
            path.push_back(Lerp(points[i - 1], points[i], (next - covered) / segment));
        }
        covered += segment;
    }
    path.push_back(points.back());
    return true;
}

void RibbonBuilder::Smooth() {
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        Vec3 before = path.front();
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            // `before` receives the point's old position, so a pass averages only unsmoothed
            // neighbours: heights 0, 3, 0 become 0, 1, 0. The two ends never move.
            before = std::exchange(path[i], (before + path[i] + path[i + 1]) / 3.0f);
        }
    }
}

void RibbonBuilder::CutSections(const LineRenderer& line) {
    // Resample leaves at least two points, so `last` is never zero as a divisor.
    const std::size_t last = path.size() - 1;
    const auto timeAt = [&](std::size_t i) { return static_cast<float>(i) / float(last); };
    const auto cut = [&](const Vec3& center, const Vec3& direction, float time, float colorTime) {
        AddSection({center, HeadingOf(direction),
                    line.width * line.widthCurve.Evaluate(time) * 0.5f,
                    line.gradient.Evaluate(colorTime)});
    };

    sections.clear();
    cut(path[0], path[1] - path[0], 0.0f, 0.0f);
    for (std::size_t i = 1; i <= last; ++i) {
        // Two sections in one place make a step in the colour sharp.
        for (const Gradient::Key& key : line.gradient.Keys()) {
            // The interval is half open, so a key that falls on a path point is cut once. With
            // `last` at 4, a key at 0.3 lies between 0.25 and 0.5, at fraction 0.2.
            if (key.time >= timeAt(i - 1) && key.time < timeAt(i)) {
                const float fraction = (key.time - timeAt(i - 1)) / timeAt(1);
                for (const float colorTime : {key.time, std::nextafter(key.time, 1.0f)}) {
                    cut(Lerp(path[i - 1], path[i], fraction), path[i] - path[i - 1], key.time,
                        colorTime);
                }
            }
        }
        // The heading follows the line between both neighbours; at the last point it follows the
        // final segment.
        cut(path[i], path[std::min(i + 1, last)] - path[i - 1], timeAt(i), timeAt(i));
    }
}

/// Rounds a sharp turn off with a fan of further sections.
void RibbonBuilder::AddSection(Section section) {
    if (!sections.empty()) {
        const Section previous = sections.back();
        // The remainder makes the turn go the short way round: from 170 to -170 degrees is 20, not
        // -340. That takes two steps, so one extra section is added at 180.
        const float turn = std::remainder(section.heading - previous.heading, 2.0f * Pi);
        const float steps = std::ceil(std::abs(turn) / MaxTurn);
        for (float step = 1.0f; step < steps; ++step) {
            const float t = step / steps;
            sections.push_back({Lerp(previous.center, section.center, t),
                                previous.heading + turn * t,
                                Lerp(previous.halfWidth, section.halfWidth, t),
                                Lerp(previous.color, section.color, t)});
        }
    }
    sections.push_back(section);
}

void RibbonBuilder::AddStrip(const Strip& strip, Mesh& mesh) const {
    constexpr float CapStep = Pi * 0.5f / CapSteps;
    const auto extend = [&](const Section& section, int capStep) {
        AddCut(section, strip, CapStep * static_cast<float>(capStep), mesh);
        JoinLastVertices(mesh);
    };

    // The sweep opens a quarter circle back, where the cosine is zero and both vertices meet at
    // the tip of the round end.
    AddCut(sections.front(), strip, -CapStep * CapSteps, mesh);
    for (int step = 1 - CapSteps; step < 0; ++step) {
        extend(sections.front(), step);
    }
    for (const Section& section : sections) {
        extend(section, 0);
    }
    for (int step = 1; step <= CapSteps; ++step) {
        extend(sections.back(), step);
    }
}

/// `capAngle` moves the cut round the section's circle: forwards, or backwards when negative.
void RibbonBuilder::AddCut(const Section& section, const Strip& strip, float capAngle, Mesh& mesh) {
    // An inset larger than the half width narrows the strip to nothing instead of turning it
    // inside out.
    const float radius = std::max(section.halfWidth - strip.inset, 0.0f);
    const Vec3 ahead(std::sin(section.heading), 0.0f, std::cos(section.heading));
    const Vec3 middle =
        section.center + Axis::Up * strip.height + ahead * (radius * std::sin(capAngle));
    const Vec3 right = Vec3(ahead.z, 0.0f, -ahead.x) * (radius * std::cos(capAngle));

    mesh.positions.insert(mesh.positions.end(), {middle - right, middle + right});
    const Color paled = Lerp(section.color, Colors::White, strip.paleness);
    mesh.colors.insert(mesh.colors.end(), 2, Tinted(paled, strip.tint));
}

} // namespace Engine
