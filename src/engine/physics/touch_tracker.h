#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"

#include <vector>

namespace Engine {

/// Turns the pairs of colliders that touch in each step into begin and end callbacks.
class TouchTracker {
public:
    enum class Kind { Contact, Trigger };

    explicit TouchTracker(Kind kind) : kind(kind) {}

    /// `normal` points from `b` to `a`. A pair may be noted more than once in a step.
    void Note(Collider& a, Collider& b, const Vec3& point = {}, const Vec3& normal = {});

    /// Closes the step: reports the touches that ended, then those that began, each in the order
    /// of their colliders' serials.
    void Deliver();

private:
    enum class Change { Began, Ended };

    struct Touch {
        std::uint64_t key; // both serials
        Contact contact;   // as the older collider sees it
    };

    void ReportMissing(const std::vector<Touch>& touches, const std::vector<Touch>& from,
                       Change change);
    void Report(const Contact& contact, Change change);
    void CollectAudience(const Object& object);
    void Tell(Component& component, const Contact& contact, Change change) const;

    Kind kind;
    std::vector<Touch> current;
    std::vector<Touch> previous;
    std::vector<Ref<Component>> audience;
};

} // namespace Engine
