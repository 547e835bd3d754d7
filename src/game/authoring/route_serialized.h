/*
 * Authoring classes for routes: two of them describe one reference each and pass it on to a
 * component of route_comps.h.
 */
#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/components/route_comps.h"

namespace VemorGame::SerializedComponents {

class NavAgentSerialized final : public SerializedComponent {
public:
    Ref<NavAgent> agent;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

class PathRendererSerialized final : public SerializedComponent {
public:
    Ref<LineRenderer> lineRenderer;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

/// Stands for no component.
class PathSerialized final : public SerializedComponent {
public:
    // Deliberately empty, since the override has to exist for the class to be created, yet the
    // entity gets nothing from it.
    void AddComponent(Entity, World&) override {}
};

} // namespace VemorGame::SerializedComponents
