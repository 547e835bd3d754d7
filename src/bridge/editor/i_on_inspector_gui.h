#pragma once

namespace Vemor::VemorEcsEngineIntegration {

/// Something that draws its own part of an inspector.
class IOnInspectorGUI {
public:
    virtual void OnInspectorGUI() = 0;

protected:
    ~IOnInspectorGUI() = default;
};

} // namespace Vemor::VemorEcsEngineIntegration
