/*
 * Keeps a name for each layer and a mask of the layers it meets, where bit n stands for layer n.
 */
#include "engine/scene/layers.h"

#include "engine/core/checked_index.h"

#include <algorithm>

namespace Engine {

Layers::Layers() {
    names[0] = "Default";
    meetings.fill(LayerMask::All());
}

int Layers::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so without the empty check "" would find the first of
    // them.
    return name.empty() || found == names.end() ? None : static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) const {
    return At(names, layer);
}

void Layers::SetName(int layer, std::string name) {
    At(names, layer) = std::move(name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> layerNames) const {
    LayerMask mask;
    for (std::string_view name : layerNames) {
        if (const int layer = Find(name); layer != None) {
            mask.Set(layer, true);
        }
    }
    return mask;
}

void Layers::SetMeeting(int layerA, int layerB, bool meet) {
    LayerMask& metByA = At(meetings, layerA);
    LayerMask& metByB = At(meetings, layerB);
    // Both masks change so that MetBy agrees from either side: (3, 5, false) clears bit 5 for
    // layer 3 and bit 3 for layer 5.
    metByA.Set(layerB, meet);
    metByB.Set(layerA, meet);
}

} // namespace Engine
