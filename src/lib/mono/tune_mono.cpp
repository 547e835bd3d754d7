/*
 * Builds a scene object that lists what the systems of a manager offer for tuning. Tune creates it
 * and runs Setup once, which asks each marked system for its fields and passes them to Collect to
 * sort by type. Systems added later are not picked up.
 */
#include "lib/mono/tune_mono.h"

#include "ecs/system.h"
#include "engine/scene/scene.h"

namespace VemorLib::Tune {

Ref<TuneMono> TuneMono::Tune(Vemor::Ecs::SystemManager& systemManager) {
    const Ref<TuneMono> tuner =
        Scene::Current().CreateObject("--- TUNE ---")->AddComponent<TuneMono>();
    tuner->Setup(systemManager);
    return tuner;
}

void TuneMono::Setup(Vemor::Ecs::SystemManager& sysManager) {
    systemManager = sysManager;
    for (const auto& system : systemManager->systems) {
        // Fresh for each system, so that a field is paired with its own system; an unmarked one
        // leaves it empty.
        Fields fields;
        if (auto* marked = dynamic_cast<TuneAttribute*>(system.get())) {
            marked->DescribeTunable(fields);
        }
        for (const Field& field : fields.All()) {
            Collect({field, system.get()});
        }
    }
}

// A field of another type is dropped silently.
void TuneMono::Collect(const TunedValue& value) {
    if (value.fieldInfo.As<float>()) {
        floatValues.push_back(value);
    } else if (value.fieldInfo.As<int>()) {
        intValues.push_back(value);
    } else if (value.fieldInfo.As<bool>()) {
        boolValues.push_back(value);
    }
}

} // namespace VemorLib::Tune
