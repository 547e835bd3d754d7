#include "bridge/components/ik_listener_mono.h"

namespace Vemor::VemorEcsEngineIntegration {

void IKListenerMono::OnAnimatorIk(int layer) {
    // By index and on a copy, because a callback may change the list.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (const IKListener listener = listeners[i]) {
            listener(layer);
        }
    }
}

} // namespace Vemor::VemorEcsEngineIntegration
