/*
 * Files each collider under its layer, apart for solids and triggers, and lets it remember its
 * roster so that removal needs no search.
 */
#include "engine/physics/collider_index.h"

#include "engine/scene/object.h"

#include <utility>

namespace Engine {

void ColliderIndex::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    Refile(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (Roster<Collider>* roster = std::exchange(collider.roster, nullptr)) {
        roster->Remove(collider.seat);
    }
}

void ColliderIndex::Refile(Collider& collider) {
    // Must come first, as the one seat has to leave its old roster before it joins another. On the
    // first filing it does nothing.
    Remove(collider);
    auto& byLayer = collider.isTrigger ? triggers : solids;
    collider.roster = &byLayer[static_cast<std::size_t>(collider.Owner().Layer())];
    collider.roster->Add(collider, collider.seat);
}

} // namespace Engine
