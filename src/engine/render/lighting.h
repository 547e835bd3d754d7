#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// A sun whose light wraps softly round a shape, and the ambient light that it adds to. Where they
/// sum to white, a surface shows its own colour.
struct Daylight {
    Vec3 sunDirection{0.45f, -0.72f, 0.53f}; // the way the light travels; of any length
    Color sunColor{0.4f, 0.37f, 0.3f, 1.0f};
    Color skyColor{0.7f, 0.72f, 0.77f, 1.0f};     // on what faces up
    Color groundColor{0.55f, 0.59f, 0.69f, 1.0f}; // on what faces down
};

/// The light of a scene. A scene without one has the default Daylight.
class Lighting final : public Component {
public:
    Daylight daylight;

    /// The light that the picture is drawn with.
    static Daylight Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

} // namespace Engine
