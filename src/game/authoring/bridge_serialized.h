#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/render/line_renderer.h"
#include "game/names.h"

namespace VemorGame::SerializedComponents {

/// The line of a bridge. Whoever creates the bridge gives it its route and its side.
class BridgeSerialized final : public SerializedComponent {
public:
    Ref<LineRenderer> lineRenderer;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents
