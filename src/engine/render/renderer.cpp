/*
 * Keeps the component in the current stage's roster while it is enabled; Remove takes the same
 * seat that Add was given.
 */
#include "engine/render/renderer.h"

#include "engine/assets/material.h"
#include "engine/render/stage.h"
#include "engine/scene/fields.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("material", material);
}

void Renderer::OnEnable() {
    Stage::Current().renderers.Add(*this, seat);
}

void Renderer::OnDisable() {
    Stage::Current().renderers.Remove(seat);
}

} // namespace Engine
