#pragma once

#include "engine/assets/mesh.h"

namespace Engine {

class LineRenderer;

/// Turns lines into triangles, and keeps its memory from one line to the next.
///
/// A ribbon is three strips, to be painted in the order of their triangles without hiding each
/// other: the slab's side, a rim, and the deck. Each is of one colour at any one place, so where a
/// strip folds over itself inside a tight bend, nothing shows.
class RibbonBuilder {
public:
    /// Appends world positions, colours and triangles; none for a line without length.
    void Add(const LineRenderer& line, Mesh& mesh);

private:
    /// A cut across the ribbon.
    struct Section {
        Vec3 center{};
        float heading = 0.0f; // radians from forward towards right
        float halfWidth = 0.0f;
        Color color;
    };

    struct Strip {
        float height;
        float inset;
        Color tint;
        float paleness = 0.0f; // how far the line's colour is mixed with white
    };

    bool Resample(const std::vector<Vec3>& points);
    void Smooth();
    void CutSections(const LineRenderer& line);
    void AddSection(Section section);

    void AddStrip(const Strip& strip, Mesh& mesh) const;
    static void AddCut(const Section& section, const Strip& strip, float capAngle, Mesh& mesh);

    std::vector<Vec3> path; // evenly spaced
    std::vector<Section> sections;
};

} // namespace Engine
