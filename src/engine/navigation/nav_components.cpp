/*
 * Lists the components' fields by name, rejects area types out of range and names the obstacle
 * shapes.
 */
#include "engine/navigation/nav_components.h"

#include "engine/scene/fields.h"

#include <fmt/core.h>

namespace Engine {

void NavArea::Describe(Fields& fields) {
    fields("size", size);
    fields("areaType", areaType);
}

void NavArea::OnValidate() {
    // A polygon's flags have 16 bits, one for each type, so type 15 is the last that fits.
    if (areaType < 0 || areaType >= TypeCount) {
        throw ArgumentError(fmt::format("areaType must be from 0 to {}", TypeCount - 1));
    }
}

void NavObstacle::Describe(Fields& fields) {
    fields("shape", shape);
    fields("radius", radius);
    fields("size", size);
    fields("clearance", clearance);
}

std::span<const EnumName<NavObstacle::Form>> NamesOf(NavObstacle::Form) {
    // Static, because the returned span only points at the array.
    static constexpr EnumName<NavObstacle::Form> Names[] = {
        {"Cylinder", NavObstacle::Form::Cylinder}, {"Box", NavObstacle::Form::Box}};
    return Names;
}

} // namespace Engine
