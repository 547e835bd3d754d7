#pragma once

#include "engine/core/service.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int LayerCount = 32;

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Contains(int layer) const { return bits >> layer & 1u; }
    constexpr void Set(int layer, bool included) {
        bits = included ? bits | 1u << layer : bits & ~(1u << layer);
    }
};

/// The names of the object layers, and which layers meet in the physics. At first layer 0 is
/// "Default", the others are unnamed, and all layers meet.
class Layers : public Service<Layers> {
public:
    static constexpr int None = -1;

    Layers();

    /// The layer's index, or None.
    int Find(std::string_view name) const;
    /// Empty for an unnamed layer.
    const std::string& Name(int layer) const;
    void SetName(int layer, std::string name);

    /// Unknown names add nothing.
    LayerMask Mask(std::initializer_list<std::string_view> layerNames) const;

    /// The layers whose colliders touch, or trigger, those of `layer`.
    LayerMask MetBy(int layer) const { return meetings[static_cast<std::size_t>(layer)]; }
    void SetMeeting(int layerA, int layerB, bool meet);

private:
    std::array<std::string, LayerCount> names;
    std::array<LayerMask, LayerCount> meetings;
};

} // namespace Engine
