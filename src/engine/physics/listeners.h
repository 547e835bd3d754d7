#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

// A live behaviour that also inherits one of these hears of the colliders on its own object and, on
// a rigid body's object, of all that body's colliders. The calls come at the end of a physics step
// and may destroy anything. A touch also ends when either collider is disabled or destroyed, so the
// handles in a call may have expired; the destroyed side itself hears nothing.
namespace Engine {

class Collider;

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    Ref<Collider> collider; // the other one
    Ref<Collider> ownCollider;
    Vec3 point{};  // in the world; the last one known when the contact ends
    Vec3 normal{}; // away from the other collider
};

/// Contacts need a dynamic body on at least one side.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    virtual ~ContactListener() = default;
};

/// Both the trigger and its visitor are told. One of them needs a rigid body, of either kind.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    virtual ~TriggerListener() = default;
};

} // namespace Engine
