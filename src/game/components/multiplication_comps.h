#pragma once

#include "ecs/component_markers.h"
#include "game/names.h"

#include <algorithm>
#include <vector>

namespace VemorGame::Components {

/// A gate.
struct MultiplicationComp {
    int multiplier = 0; // copies made of each walker
};

} // namespace VemorGame::Components

namespace VemorGame::Systems {

/// The gates that have cloned, or made, this walker on its present crossing.
struct MultipliedMarkComp : IComponentCustomCreate<MultipliedMarkComp>,
                            IComponentCustomReset<MultipliedMarkComp> {
    std::vector<int> multiplierSet; // hash codes of gate entities; a few at most

    /// False when the mark was there already.
    bool Mark(int gateHash) {
        const bool isNew = std::ranges::find(multiplierSet, gateHash) == multiplierSet.end();
        if (isNew) {
            multiplierSet.push_back(gateHash);
        }
        return isNew;
    }

    static void CustomCreate(MultipliedMarkComp& comp) { comp.multiplierSet = {}; }
    static void CustomReset(MultipliedMarkComp& comp) { comp.multiplierSet.clear(); }
};

} // namespace VemorGame::Systems
