/*
 * Lists standing places ring by ring outward, and repeats the same rings at each layer's height.
 */
#include "game/shared/circle_formation.h"

#include <algorithm>

namespace VemorGame::SharedData {
namespace {

// Fits as many whole slots as the circumference holds, but at least one: radius 0.5 with spacing
// 0.5 gives 6.28, so 6 slots. Rounding down keeps neighbours from being packed closer than
// `spacing` along the ring.
void AddRing(std::vector<Vec3>& slots, float radius, float height, float spacing) {
    const int count = static_cast<int>(std::max(1.0f, radius * 2.0f * Pi / spacing));
    for (int slot = 0; slot < count; ++slot) {
        const float angle = static_cast<float>(slot) / static_cast<float>(count) * 2.0f * Pi;
        slots.emplace_back(std::sin(angle) * radius, height, std::cos(angle) * radius);
    }
}

} // namespace

CircleFormation::CircleFormation(int maxRadius, int maxHeight, float unitRadius, float unitHeight) {
    const float spacing = 2.0f * unitRadius;
    for (int layer = 0; layer < std::max(1, maxHeight); ++layer) {
        float radius = InnermostRingRadius;
        for (int ring = 0; ring < std::max(1, maxRadius); ++ring) {
            AddRing(localPositions, radius, static_cast<float>(layer) * unitHeight, spacing);
            radius += spacing;
        }
    }
}

} // namespace VemorGame::SharedData
