/*
 * Declares the authoring side of three ways for an entity to be destroyed or to leave an effect.
 * Each class holds plain settings with zero defaults, which its AddComponent copies into the
 * matching component.
 */
#pragma once

#include "bridge/binding/serialized_component.h"
#include "bridge/components/destroy_comps.h"

// Their fields mean what those of the components do.
namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

class DestroyEffectSerialized final : public SerializedComponent {
public:
    Template effectView;
    float effectLifeTime = 0.0f;
    Vec3 effectLocalPos{};
    Vec3 effectLocalRotation{};

    void Describe(Fields& fields) override;
    std::optional<std::size_t> TimesPlaced(Template placed) const override;
    void AddComponent(Entity entity, World& world) override;
};

class DestroyLaterSerialized final : public SerializedComponent {
public:
    // A constant of the class, not of an instance, so it holds whatever lifeTime is set to.
    // DestroyEffectSerialized has none, as it describes only what gets placed.
    static constexpr bool DestroysItsObject = true;

    float lifeTime = 0.0f;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

class DestroyOutOfScreenSerialized final : public SerializedComponent {
public:
    static constexpr bool DestroysItsObject = true; // once it is out of view

    Vec3 boundSize{};

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents
