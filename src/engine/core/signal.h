#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Names one subscription of a Signal. The default value names none.
enum class ListenerId : unsigned {};

/// A list of listeners, called in the order they subscribed. A listener may add and remove
/// listeners, itself included: additions wait for the next Emit, removals hold at once.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) {
        const ListenerId id{++lastId};
        listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(callback)}));
        return id;
    }

    void Remove(ListenerId id) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                listeners.erase(it);
                return;
            }
        }
    }

    int Count() const { return static_cast<int>(listeners.size()); }

    void Emit(Args... args) const {
        const auto snapshot = listeners; // keeps a running listener alive through its removal
        for (const auto& listener : snapshot) {
            if (!listener->removed) {
                listener->callback(args...);
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
    unsigned lastId = 0;
};

} // namespace Engine
