#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// A member's place in a Roster. The member keeps it at a fixed address while it is listed.
struct RosterSeat {
    int index = -1;

    bool IsTaken() const { return index >= 0; }
};

/// A dense list of things that join and leave in constant time, such as the enabled renderers.
/// The last member moves into a leaver's place, so the order is arbitrary but repeatable.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSeat& seat) {
        seat.index = static_cast<int>(members.size());
        members.push_back(&member);
        seats.push_back(&seat);
    }

    /// Does nothing for a seat that is not taken.
    void Remove(RosterSeat& seat) {
        if (!seat.IsTaken()) {
            return;
        }
        const auto index = static_cast<std::size_t>(seat.index);
        members[index] = members.back();
        seats[index] = seats.back();
        seats[index]->index = seat.index;
        members.pop_back();
        seats.pop_back();
        seat.index = -1;
    }

    /// Good until the next Add or Remove.
    std::span<T* const> Members() const { return members; }

private:
    std::vector<T*> members;
    std::vector<RosterSeat*> seats;
};

} // namespace Engine
