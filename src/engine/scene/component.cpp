/*
 * Moves a component through its life by comparing its switches with the state it was last told of.
 * Refresh sends OnCreate, OnEnable or OnDisable when due, and ShutDown sends the closing callbacks
 * a single time, after which Refresh does nothing. Each flag is set before its callback runs, so a
 * callback that re-enters finds the new state.
 */
#include "engine/scene/component.h"

#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace Engine {

std::optional<std::size_t> Component::TimesPlaced(Ref<const Object>) const {
    return std::nullopt;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

bool Component::Refresh() {
    if (shutDown) {
        return false;
    }
    if (!created) {
        if (!owner->IsActive()) {
            return false;
        }
        created = true;
        Guard([this] { OnCreate(); });
        Refresh(); // OnCreate may have changed anything
        return true;
    }

    // Stands before the test of `live`, so the routines of a behaviour that is already disabled
    // stop too once its object is inactive.
    if (type->isBehaviour && !owner->IsActive()) {
        Scene::Current().GetScheduler().StopRoutines(static_cast<Behaviour&>(*this));
    }
    if (live == (enabled && owner->IsActive())) {
        return false;
    }
    live = !live;
    if (live && type->isBehaviour) {
        Scene::Current().GetScheduler().Enlist(static_cast<Behaviour&>(*this));
    }
    Guard([this] { live ? OnEnable() : OnDisable(); });
    return true;
}

bool Component::ShutDown() {
    if (shutDown) {
        return false;
    }
    shutDown = true;
    if (live) {
        live = false;
        Guard([this] { OnDisable(); });
    }
    if (created) {
        Guard([this] { OnDestroy(); });
    }
    return true;
}

void Component::LogFailure(const std::exception& failure) const {
    Log::Error(fmt::format("{} (in {} on \"{}\")", failure.what(), TypeName(type->info),
                           Escaped(owner->Name())));
}

} // namespace Engine
