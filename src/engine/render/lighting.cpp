/*
 * Keeps enabled lights in the Stage's roster and lights the picture with the first of them;
 * further ones have no effect. Main returns a copy, so callers may hold it after the component is
 * gone.
 */
#include "engine/render/lighting.h"

#include "engine/render/stage.h"
#include "engine/scene/fields.h"

namespace Engine {

Daylight Lighting::Main() {
    const auto lightings = Stage::Current().lightings.Members();
    return lightings.empty() ? Daylight{} : lightings.front()->daylight;
}

void Lighting::Describe(Fields& fields) {
    fields("sunDirection", daylight.sunDirection);
    fields("sunColor", daylight.sunColor);
    fields("skyColor", daylight.skyColor);
    fields("groundColor", daylight.groundColor);
}

void Lighting::OnEnable() {
    Stage::Current().lightings.Add(*this, seat);
}

void Lighting::OnDisable() {
    Stage::Current().lightings.Remove(seat);
}

} // namespace Engine
