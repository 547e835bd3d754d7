#pragma once

#include <string_view>

namespace Engine {

[[noreturn]] void ThrowOutOfRange(std::string_view field, double value, double least, double most);

/// For an OnValidate: throws ArgumentError unless `least <= value <= most`, in words such as
/// "multiplier must lie between 0 and 100, not 100000". NaN lies in no range.
template <class Number>
void RequireBetween(std::string_view field, Number value, Number least, Number most) {
    if (!(value >= least && value <= most)) {
        ThrowOutOfRange(field, static_cast<double>(value), static_cast<double>(least),
                        static_cast<double>(most));
    }
}

} // namespace Engine
