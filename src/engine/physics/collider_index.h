#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <array>

namespace Engine {

/// The live colliders by layer, so that work on one layer never visits the others.
class ColliderIndex {
public:
    using List = std::span<Collider* const>;

    void Add(Collider& collider);
    static void Remove(Collider& collider);
    /// After a change of the collider's layer or trigger switch.
    void Refile(Collider& collider);

    List Solids(int layer) const { return solids[static_cast<std::size_t>(layer)].Members(); }
    List Triggers(int layer) const { return triggers[static_cast<std::size_t>(layer)].Members(); }

    /// Solids and triggers alike. `visit` must not add or remove any.
    template <class Visit>
    void ForEach(LayerMask layers, const Visit& visit) const {
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (!layers.Contains(layer)) {
                continue;
            }
            for (const List list : {Solids(layer), Triggers(layer)}) {
                for (Collider* collider : list) {
                    visit(*collider);
                }
            }
        }
    }

private:
    std::array<Roster<Collider>, LayerCount> solids;
    std::array<Roster<Collider>, LayerCount> triggers;
    std::uint32_t lastSerial = 0;
};

} // namespace Engine
