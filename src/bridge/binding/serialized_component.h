#pragma once

#include "bridge/names.h"
#include "ecs/world.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "lib/mono/vemor_mono.h"

namespace Vemor::VemorEcsEngineIntegration {

/// Base of the authoring components. A `<Name>Serialized` sits beside a GameObjectEntity and turns
/// its authored values into the entity's `<Name>Comp`, each time the object is converted.
class SerializedComponent : public ::VemorLib::Mono::VemorMono {
public:
    bool add = true; // false makes the conversion skip this component, as "enabled": false does

    void Describe(Fields& fields) override {
        fields("add", add);
        fields.Beside("GameObjectEntity"); // whose conversion alone reads it
    }

    std::string_view LeftOutBy() const override { return add ? "" : "add"; }

    virtual void AddComponent(Entity entity, World& world) = 0;

protected:
    /// For OnValidate: points an empty reference at the first T on this object or below it.
    template <class T>
    void FillFromChildren(Ref<T>& reference) const {
        if (!reference) {
            reference = Owner().template GetComponentInChildren<T>();
        }
    }
};

} // namespace Vemor::VemorEcsEngineIntegration
