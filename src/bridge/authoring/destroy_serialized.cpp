/*
 * Copies authored destruction settings onto the entity as components; nothing is destroyed here.
 * Describe names the fields, and AddComponent, run when the object's binding converts it, writes
 * their values.
 */
#include "bridge/authoring/destroy_serialized.h"

#include "bridge/binding/game_object_entity.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

void DestroyEffectSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    // A pooled view of it becomes an entity where the destroyed one stood.
    fields("effectView", effectView).NotNull().Holding<GameObjectEntity>().SwitchedOnByPlay();
    fields("effectLifeTime", effectLifeTime);
    fields("effectLocalPos", effectLocalPos);
    fields("effectLocalRotation", effectLocalRotation);
}

// The same answer for whatever template is asked about, as the parameter is not looked at.
std::optional<std::size_t> DestroyEffectSerialized::TimesPlaced(Template) const {
    return 1; // as its entity is destroyed
}

void DestroyEffectSerialized::AddComponent(Entity entity, World&) {
    // The values go in by position, not by name, so their order has to match what
    // DestroyEffectComp takes: view, life time, position, rotation.
    entity.AddComponent<DestroyEffectComp>() = {effectView, effectLifeTime, effectLocalPos,
                                                effectLocalRotation};
}

void DestroyLaterSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("lifeTime", lifeTime);
}

void DestroyLaterSerialized::AddComponent(Entity entity, World&) {
    // Copied at conversion, so a later change to the authored field does not reach this entity.
    entity.AddComponent<DestroyLaterComp>().lifeTime = lifeTime;
}

void DestroyOutOfScreenSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("boundSize", boundSize);
}

void DestroyOutOfScreenSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<DestroyOutOfScreenComp>().boundSize = boundSize;
}

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents
