/*
 * Holds back changes to a filter's table while walks are open: Delay queues them, and the Unlock
 * that ends the last walk replays them.
 */
#include "ecs/filter_base.h"

#include "engine/core/log.h"

#include <exception>

namespace Vemor::Ecs {
namespace {

constexpr int InitialRows = 32;
constexpr int InitialDelayedOperations = 10;

} // namespace

// The table reads the member mask, because the parameter of the same name is already moved from.
FilterBase::FilterBase(World& world, int filterIdx, FilterMask filterMask)
    : filterMask(std::move(filterMask)), filterIdx(filterIdx),
      componentSortedList(world, InitialRows, this->filterMask) {
    delayedOperations.reserve(InitialDelayedOperations);
}

FilterBase::~FilterBase() = default;

void FilterBase::Delay(const Entity& entity, bool addOperation) {
    delayedOperations.push_back({entity, addOperation});
}

void FilterBase::Unlock() noexcept {
    if (--iteratorLock > 0) {
        return;
    }
    // The lock count is zero by now, so the handlers change the table instead of queueing again.
    // Queue order matters: an entity that left and rejoined must lose its old row first.
    for (const Operation& operation : delayedOperations) {
        try {
            operation.addOperation ? OnAddEntity(operation.entity)
                                   : OnRemoveEntity(operation.entity);
        } catch (const std::exception& error) {
            // A walk ends in a destructor, perhaps with another exception already on its way.
            Engine::Log::Error(error.what());
        }
    }
    delayedOperations.clear();
}

} // namespace Vemor::Ecs
