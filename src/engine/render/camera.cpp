/*
 * Turns a camera's settings and its object's rotation into a projection, a frustum, a ray and
 * conversions between world, viewport and screen points. Nearly all of it rests on two helpers,
 * HalfView for the slope of the view's edges and EyePosition for where the view starts, so a
 * change to either moves drawing, culling and picking together. Enabled cameras hold a seat in the
 * Stage's roster, and Main takes the first of them.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/fields.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The tangent of half the angle grows without bound towards 180 degrees; at 179 it is about 115.
constexpr float MaxFieldOfView = 179.0f;
constexpr int BoxCorners = 8;

// Each bit of `index` picks a side on one axis: 5 is binary 101, which gives +0.5, -0.5, +0.5 of
// the size from the center.
Vec3 Corner(const Camera::Frame& box, int index) {
    return box.center + box.size * (Vec3(index & 1, index >> 1 & 1, index >> 2) - 0.5f);
}

} // namespace

void Camera::Frame::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

void Camera::Margins::Describe(Fields& fields) {
    fields("left", left);
    fields("bottom", bottom);
    fields("right", right);
    fields("top", top);
}

Ref<Camera> Camera::Main() {
    const auto cameras = Stage::Current().cameras.Members();
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::EyePosition() const {
    // An exact comparison will do, since OnValidate accepts a size of exactly zero or one above 0
    // on every side.
    return frame.size == Vec3{} ? GetTransform().Position() : EyeThatFitsFrame();
}

Mat4 Camera::ViewProjection() const {
    // glm takes the sides of the frustum as they lie on the near plane, hence the scaling by
    // `nearClip`.
    const Vec2 half = HalfView() * nearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           glm::translate(glm::mat4_cast(Inverse(GetTransform().Rotation())), -EyePosition());
}

Frustum Camera::ViewFrustum() const {
    const Quat rotation = GetTransform().Rotation();
    const Vec3 eye = EyePosition();
    // `inwards` is in the camera's axes. A point p is inside where dot(normal, p - eye) is at
    // least `distanceFromEye`, so the far plane, which faces backwards, takes -farClip.
    const auto plane = [&](const Vec3& inwards, float distanceFromEye) {
        const Vec3 normal = rotation * glm::normalize(inwards);
        return Plane{normal, -glm::dot(normal, eye) - distanceFromEye};
    };
    const Vec2 half = HalfView();
    return {{plane({1.0f, 0.0f, half.x}, 0.0f), plane({-1.0f, 0.0f, half.x}, 0.0f),
             plane({0.0f, 1.0f, half.y}, 0.0f), plane({0.0f, -1.0f, half.y}, 0.0f),
             plane(Axis::Forward, nearClip), plane(-Axis::Forward, -farClip)}};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 offCenter = screenPoint / Screen::Current().Size() * 2.0f - 1.0f;
    const Vec3 step = GetTransform().Rotation() * Vec3(offCenter * HalfView(), 1.0f);
    // `step` advances 1 along the forward axis, so it reaches the near plane after `nearClip`
    // steps. Normalized first, it would fall short of the plane away from the middle.
    return {EyePosition() + step * nearClip, glm::normalize(step)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::Current().Size(), 1.0f));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewportPoint) const {
    const Vec3 step((Vec2(viewportPoint) * 2.0f - 1.0f) * HalfView(), 1.0f);
    return EyePosition() + GetTransform().Rotation() * step * viewportPoint.z;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Screen::Current().Size(), 1.0f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& worldPoint) const {
    const Vec3 seen = Inverse(GetTransform().Rotation()) * (worldPoint - EyePosition());
    // Dividing by z would fail for a point level with the eye. Behind the eye z is negative and
    // the point comes out mirrored, so check the sign of the returned z.
    const Vec2 offCenter = seen.z == 0.0f ? Vec2{} : Vec2(seen) / (HalfView() * seen.z);
    return {offCenter * 0.5f + 0.5f, seen.z};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("narrowestAspect", narrowestAspect);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("background", background);
    fields("frame", frame);
    fields("margins", margins);
}

void Camera::OnValidate() {
    // The conditions here are written as what must hold and then negated, so that NaN, which fails
    // each comparison, is refused too.
    if (!(fieldOfView > 0.0f && fieldOfView <= MaxFieldOfView)) {
        throw ArgumentError("fieldOfView must be above 0 and at most 179");
    }
    if (!(narrowestAspect >= 0.0f && std::isfinite(narrowestAspect))) {
        throw ArgumentError("narrowestAspect must be a finite number, 0 or more");
    }
    if (!(nearClip > 0.0f && nearClip < farClip)) {
        throw ArgumentError("nearClip must lie between 0 and farClip");
    }
    if (frame.size != Vec3{} && !glm::all(glm::greaterThan(frame.size, Vec3(0.0f)))) {
        throw ArgumentError("the frame's size must be above 0 on every side, or 0 for no frame");
    }
    // This also keeps the divisor in EyeThatFitsFrame above 0.
    if (!(margins.left + margins.right < 1.0f && margins.bottom + margins.top < 1.0f)) {
        throw ArgumentError("the margins leave nothing of the screen");
    }
}

void Camera::OnEnable() {
    Stage::Current().cameras.Add(*this, seat);
}

void Camera::OnDisable() {
    Stage::Current().cameras.Remove(seat);
}

// With a field of view of 60 and a `narrowestAspect` of 1, a screen of aspect 0.5 gives (0.58,
// 1.15): the width of a square screen, and twice its height. An aspect of 2 gives (1.15, 0.58).
Vec2 Camera::HalfView() const {
    const Vec2 screen = Screen::Current().Size();
    const float aspect = screen.x / screen.y;
    const float heldAspect = std::max(aspect, narrowestAspect);
    return Vec2(aspect, 1.0f) * (std::tan(fieldOfView * DegToRad * 0.5f) * heldAspect / aspect);
}

// Works along the camera's own axes, on x and y at once. The four planes through the margins are
// each pushed up against the box; the eye is where the pair that meets further back does so.
Vec3 Camera::EyeThatFitsFrame() const {
    const Quat rotation = GetTransform().Rotation();
    const Vec2 half = HalfView();
    // Slopes are sideways distance per unit of depth. A left margin of 0.25 halves the slope of
    // the left edge, and one of 0 leaves it at -half.x.
    const Vec2 lowSlope = half * (Vec2(margins.left, margins.bottom) * 2.0f - 1.0f);
    const Vec2 highSlope = half * (1.0f - Vec2(margins.right, margins.top) * 2.0f);

    Vec2 lowOffset(std::numeric_limits<float>::max());
    Vec2 highOffset(std::numeric_limits<float>::lowest());
    for (int i = 0; i < BoxCorners; ++i) {
        const Vec3 corner = Inverse(rotation) * Corner(frame, i);
        // Where a plane of this slope through the corner crosses depth 0. The outermost value
        // leaves no corner outside the plane.
        lowOffset = glm::min(lowOffset, Vec2(corner) - lowSlope * corner.z);
        highOffset = glm::max(highOffset, Vec2(corner) - highSlope * corner.z);
    }

    // The depth at which low and high planes cross. For a cube of side 2 at the origin, slopes of
    // -1 and 1 give offsets of -2 and 2, so -4 / 2 = -2: the eye is 1 in front of the near face,
    // which is 1 to each side.
    const Vec2 meeting = (lowOffset - highOffset) / (highSlope - lowSlope);
    const float z = std::min(meeting.x, meeting.y);
    // On the axis with room to spare the planes have not met at this depth, so the eye takes the
    // middle between them.
    return rotation * Vec3((lowOffset + highOffset + (lowSlope + highSlope) * z) * 0.5f, z);
}

} // namespace Engine
