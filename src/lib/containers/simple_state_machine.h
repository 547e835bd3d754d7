#pragma once

#include "engine/core/errors.h"
#include "lib/names.h"

#include <algorithm>
#include <functional>
#include <list>
#include <utility>

namespace VemorLib::DataStructures {

/// States of an enumeration, and the actions that lead between them. Using a state that was not
/// added throws MissingKeyError; adding a state, or one state's action, twice DuplicateKeyError.
template <class StateT, class ActionT>
class SimpleStateMachine {
public:
    using TransitionCallback = std::function<void(StateT from, StateT to)>;

    StateT currentState{};

    void AddState(StateT s) {
        if (std::ranges::find(states, s, &State::id) != states.end()) {
            throw DuplicateKeyError("the state was added before");
        }
        states.push_back({s});
    }

    void AddTransition(StateT fromState, StateT toState, const ActionT& action,
                       TransitionCallback onTransition = {}) {
        State& state = Get(fromState);
        if (state.Find(action)) {
            throw DuplicateKeyError("the state has a transition for this action already");
        }
        state.transitions.push_back({action, toState, std::move(onTransition)});
    }

    /// From every other state that was added so far.
    void AddTransitionFromAnyState(StateT toState, const ActionT& action,
                                   const TransitionCallback& onTransition = {}) {
        for (const State& state : states) {
            if (state.id != toState) {
                AddTransition(state.id, toState, action, onTransition);
            }
        }
    }

    /// False when the action leads nowhere from here. The callback runs before the state changes.
    bool Action(const ActionT& action) {
        const Transition* transition = Get(currentState).Find(action);
        if (!transition) {
            return false;
        }
        if (transition->callback) {
            transition->callback(currentState, transition->toState);
        }
        currentState = transition->toState;
        return true;
    }

private:
    struct Transition {
        ActionT action;
        StateT toState;
        TransitionCallback callback;
    };

    struct State {
        StateT id;
        std::list<Transition> transitions;

        const Transition* Find(const ActionT& action) const {
            const auto found = std::ranges::find(transitions, action, &Transition::action);
            return found == transitions.end() ? nullptr : &*found;
        }
    };

    State& Get(StateT id) {
        const auto found = std::ranges::find(states, id, &State::id);
        if (found == states.end()) {
            throw MissingKeyError("the state was never added");
        }
        return *found;
    }

    std::list<State> states; // lists, because a running callback may add states and transitions
};

} // namespace VemorLib::DataStructures
