#include "engine/math/random.h"

#include <algorithm>
#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the mapping to
// ranges is done here.
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

std::uint32_t NextBits() {
    return static_cast<std::uint32_t>(Generator()());
}

} // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float Range(float min, float max) {
    return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float Value() {
    constexpr std::uint32_t Largest = (1u << 24) - 1; // a float holds every integer up to this
    return static_cast<float>(NextBits() & Largest) / static_cast<float>(Largest);
}

Vec3 UnitVector() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace Engine::Random
