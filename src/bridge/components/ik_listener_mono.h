#pragma once

#include "bridge/names.h"
#include "engine/animation/ik_listener.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <vector>

namespace Vemor::VemorEcsEngineIntegration {

/// Offers the inverse-kinematics pass of the animator beside it to any number of callbacks.
class IKListenerMono final : public Behaviour, public IkListener {
public:
    using IKListener = std::function<void(int layer)>;

    std::vector<IKListener> listeners; // called in order; empty ones are skipped

    void OnAnimatorIk(int layer) override;
};

} // namespace Vemor::VemorEcsEngineIntegration
