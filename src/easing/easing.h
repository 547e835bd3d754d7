#pragma once

#include "easing/names.h"
#include "engine/core/ref.h"

#include <concepts>
#include <cstdint>
#include <span>

namespace Engine {
template <class E>
struct EnumName;
} // namespace Engine

/// Curves that map a normalized time to an eased fraction. Neither is ever clamped.
namespace Vemor::Tween::Easing {

enum class EaseEnum : std::int32_t {
    Linear,
    SmoothStart2,
    SmoothStart3,
    SmoothStart4,
    SmoothStart5,
    SmoothStart6,
    SmoothStop2,
    SmoothStop3,
    SmoothStop4,
    SmoothStop5,
    SmoothStop6,
    SmoothStart2Stop2,
    SmoothStart3Stop3,
    SmoothStart4Stop4,
    SmoothStart5Stop5,
    SmoothStart6Stop6,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Sin,
};

std::span<const EnumName<EaseEnum>> NamesOf(EaseEnum);

/// Carries one curve, or none. Calling an empty one throws NullReferenceError.
class EasingFunction {
public:
    using Curve = float (*)(float);

    constexpr EasingFunction() = default;
    constexpr EasingFunction(std::convertible_to<Curve> auto curve) : curve(curve) {}

    explicit operator bool() const { return curve != nullptr; }
    bool operator==(const EasingFunction&) const = default;

    float operator()(float normalizedTime) const {
        if (!curve) [[unlikely]] {
            ThrowNullReference(typeid(EasingFunction), false);
        }
        return curve(normalizedTime);
    }

private:
    Curve curve = nullptr;
};

/// Empty for a value that names no curve.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

float Linear(float t);

// The digit is the power that the curve starts or stops with.
float SmoothStart2(float t);
float SmoothStart3(float t);
float SmoothStart4(float t);
float SmoothStart5(float t);
float SmoothStart6(float t);

float SmoothStop2(float t);
float SmoothStop3(float t);
float SmoothStop4(float t);
float SmoothStop5(float t);
float SmoothStop6(float t);

float SmoothStart2Stop2(float t);
float SmoothStart3Stop3(float t);
float SmoothStart4Stop4(float t);
float SmoothStart5Stop5(float t);
float SmoothStart6Stop6(float t);

float BounceIn(float t);
float BounceOut(float t);
float BounceInOut(float t);

// These overshoot. ElasticInOut alone misses 0 and 1 at its ends, by 1/2048.
float ElasticIn(float t);
float ElasticOut(float t);
float ElasticInOut(float t);

/// A quarter of a sine wave.
float Sin(float t);

} // namespace Vemor::Tween::Easing
