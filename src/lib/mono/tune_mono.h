#pragma once

#include "engine/scene/fields.h"
#include "lib/names.h"

#include <vector>

namespace Vemor::Ecs {
class System;
class SystemManager;
} // namespace Vemor::Ecs

namespace VemorLib::Tune {

/// A system derives from this as well, to mark some of its fields as tunable.
class TuneAttribute {
public:
    virtual void DescribeTunable(Fields& fields) = 0;

protected:
    ~TuneAttribute() = default;
};

/// Collects the tunable numbers and switches of a manager's systems, in run order.
class TuneMono final : public Behaviour {
public:
    /// Points into the system, and so is good only while the manager lives.
    struct TunedValue {
        Field fieldInfo;
        Vemor::Ecs::System* system = nullptr;
    };

    std::vector<TunedValue> floatValues;
    std::vector<TunedValue> intValues;
    std::vector<TunedValue> boolValues;

    /// Makes an object for a new collector.
    static Ref<TuneMono> Tune(Vemor::Ecs::SystemManager& systemManager);

private:
    void Setup(Vemor::Ecs::SystemManager& sysManager);
    void Collect(const TunedValue& value);

    Ref<Vemor::Ecs::SystemManager> systemManager;
};

} // namespace VemorLib::Tune
