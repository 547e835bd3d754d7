/*
 * Collects touching pairs during a step and compares them with the previous step's to find what
 * began and what ended. Note files each pair under one key whichever way round it comes. Deliver
 * sorts the pairs, reports the differences to the behaviours on both sides, and keeps the current
 * list as the next `previous`. Callbacks run while the lists are being walked, so they must not
 * call Note on the same tracker.
 */
#include "engine/physics/touch_tracker.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {
namespace {

Contact Mirrored(const Contact& contact) {
    return {contact.ownCollider, contact.collider, contact.point, -contact.normal};
}

} // namespace

void TouchTracker::Note(Collider& a, Collider& b, const Vec3& point, const Vec3& normal) {
    const std::uint64_t older = std::min(a.Serial(), b.Serial());
    const std::uint64_t newer = std::max(a.Serial(), b.Serial());
    const Contact contact{.collider = b, .ownCollider = a, .point = point, .normal = normal};
    // Serials 7 and 3 give a key with 3 in the upper half and 7 in the lower, in either order of
    // arguments. Each serial must fit in 32 bits, or keys would mix.
    current.push_back({older << 32 | newer, a.Serial() == older ? contact : Mirrored(contact)});
}

void TouchTracker::Deliver() {
    // ReportMissing needs both lists sorted and free of duplicates; `previous` went through this
    // one step ago.
    std::ranges::sort(current, {}, &Touch::key);
    current.erase(std::ranges::unique(current, {}, &Touch::key).begin(), current.end());

    ReportMissing(previous, current, Change::Ended);
    ReportMissing(current, previous, Change::Began);

    std::swap(current, previous);
    current.clear();
}

void TouchTracker::ReportMissing(const std::vector<Touch>& touches, const std::vector<Touch>& from,
                                 Change change) {
    auto other = from.begin();
    // Walks both lists side by side, so neither is searched from the start. With keys 2, 5, 9
    // against 5, it reports 2 and 9, each to the older collider's side first and then to the
    // newer's.
    for (const Touch& touch : touches) {
        while (other != from.end() && other->key < touch.key) {
            ++other;
        }
        if (other == from.end() || other->key != touch.key) {
            Report(touch.contact, change);
            Report(Mirrored(touch.contact), change);
        }
    }
}

void TouchTracker::Report(const Contact& contact, Change change) {
    // A collider can be gone by the time its touch ends. Its side is skipped, while the other side
    // still hears of it.
    if (!contact.ownCollider) {
        return;
    }
    audience.clear();
    const Object& object = contact.ownCollider->Owner();
    CollectAudience(object);
    if (const Ref<RigidBody> body = contact.ownCollider->Body();
        body && &body->Owner() != &object) {
        CollectAudience(body->Owner());
    }
    for (const Ref<Component> component : audience) {
        // An earlier callback may have destroyed or disabled this one, so it is checked just
        // before its turn.
        if (component && component->IsLive()) {
            component->Guard([&] { Tell(*component, contact, change); });
        }
    }
}

void TouchTracker::CollectAudience(const Object& object) {
    for (const auto& component : object.Components()) {
        if (component->Type().isBehaviour) {
            audience.push_back(*component);
        }
    }
}

void TouchTracker::Tell(Component& component, const Contact& contact, Change change) const {
    const bool began = change == Change::Began;
    if (kind == Kind::Contact) {
        if (auto* listener = dynamic_cast<ContactListener*>(&component)) {
            began ? listener->OnContactBegin(contact) : listener->OnContactEnd(contact);
        }
    } else if (auto* listener = dynamic_cast<TriggerListener*>(&component)) {
        began ? listener->OnTriggerEnter(contact.collider)
              : listener->OnTriggerExit(contact.collider);
    }
}

} // namespace Engine
