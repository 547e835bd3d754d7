/*
 * Gives a copy of a color with another alpha, which is passed on as it is, without clamping here.
 */
#pragma once

#include "engine/math/color.h"
#include "lib/names.h"

namespace VemorLib {
inline namespace ColorExtensions {

constexpr Color VemChangeAlpha(const Color& color, float newAlpha) {
    return {color.r, color.g, color.b, newAlpha};
}

} // namespace ColorExtensions
} // namespace VemorLib
