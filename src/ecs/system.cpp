/*
 * Holds a system's delayed calls and counts them down when the manager ticks them. An action that
 * is due is taken out of its slot, run, and then its slot is removed.
 */
#include "ecs/system.h"

#include "engine/core/errors.h"

namespace Vemor::Ecs {
namespace {

constexpr int InitialDelayedCalls = 8;

} // namespace

System::System() : world(this), manager(this), callLaterActions(InitialDelayedCalls) {}

System::~System() = default;

void System::CallLater(float duration, std::function<void()> action) {
    if (!action) {
        throw Engine::NullReferenceError("null reference: the delayed action is not set");
    }
    callLaterActions.Add() = {duration, std::move(action)};
}

void System::TickDelayedCalls(float deltaTime) {
    for (int i = 0; i < callLaterActions.numberOfItems;) {
        float& timer = callLaterActions[i].timer;
        timer -= deltaTime;
        if (timer <= 0.0f) {
            FireDelayedCall(i);
            // The last call moves into slot i, so i stays put. If the first of three is due, the
            // third is ticked before the second.
            callLaterActions.SwapRemove(i);
        } else {
            ++i;
        }
    }
}

void System::FireDelayedCall(int i) {
    // The action runs outside the array, which moves if it queues enough further calls.
    std::function<void()> action = std::exchange(callLaterActions[i].action, nullptr);
    try {
        action();
    } catch (...) {
        // Found by index again, as the array may have moved. The exception skips SwapRemove, and
        // the timer stays at or below zero, so the next tick retries.
        callLaterActions[i].action = std::move(action);
        throw;
    }
}

} // namespace Vemor::Ecs
