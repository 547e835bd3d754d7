#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/math/frustum.h"
#include "engine/math/matrix.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// A perspective view along its object's forward axis that fills the screen.
///
/// Screen points are pixels, and viewport points fractions of the screen, both from the bottom
/// left. Their z is the distance in front of the eye, measured along the forward axis.
class Camera final : public Component {
public:
    /// A box of the world to keep in view. While it has a size, the eye is not at the object's
    /// position but wherever the box looks largest, whatever the shape of the screen. A size of
    /// zero is no frame; any other is above 0 on every side.
    struct Frame {
        Vec3 center{};
        Vec3 size{};

        void Describe(Fields& fields);
    };

    /// The fractions of the screen that the frame stays out of.
    struct Margins {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;

        void Describe(Fields& fields);
    };

    static constexpr Color DefaultBackground{0.62f, 0.85f, 0.96f, 1.0f};

    float fieldOfView = 60.0f; // degrees from the bottom of the screen to the top
    /// Width over height. A screen narrower than this keeps the width of view that this shape
    /// has, and so sees more than `fieldOfView` above and below: what is framed comes no smaller
    /// and no further off on a tall phone. Zero holds `fieldOfView` on every screen.
    float narrowestAspect = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background = DefaultBackground;
    Frame frame;
    Margins margins;
    LayerMask visibleLayers = LayerMask::All();

    /// The live camera that the picture is drawn with, or null.
    static Ref<Camera> Main();

    Vec3 EyePosition() const;

    /// From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;
    Frustum ViewFrustum() const;

    /// Starts on the near plane; the direction has unit length.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    /// A point level with the eye gives the middle of the screen.
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    Vec3 WorldToViewportPoint(const Vec3& worldPoint) const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a distance of 1.
    Vec2 HalfView() const;
    Vec3 EyeThatFitsFrame() const;

    RosterSeat seat;
};

} // namespace Engine
