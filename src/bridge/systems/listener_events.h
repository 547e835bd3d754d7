#pragma once

#include "bridge/names.h"
#include "ecs/filter.h"

#include <vector>

// The steps that turn a listener's buffers into event components, for contacts and triggers alike.
namespace Vemor::VemorEcsEngineIntegration::Systems {

template <class Event>
void RetractEvents(Filter<Event>& events) {
    for (int i : events) {
        events.GetEntity(i).template RemoveComponent<Event>();
    }
}

/// Moves the buffered records, if there are any, into the `list` of the entity's Event.
template <class Event, class Record, class List>
void PublishEvent(Entity entity, std::vector<Record>& buffer, List list) {
    if (!buffer.empty()) {
        std::vector<Record>& records = entity.AddComponent<Event>().*list;
        records.insert(records.end(), buffer.begin(), buffer.end());
        buffer.clear();
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems
