#pragma once

#include "engine/scene/asset.h"

#include <map>

namespace Engine {

/// The graphics card's copies of assets. Each is made when first needed and goes with its asset.
template <class T, class Copy>
class GlCache {
public:
    /// `asset` is not null.
    const Copy& Get(const Asset<T>& asset) {
        const auto found = copies.find(asset);
        return (found != copies.end() ? found : copies.try_emplace(asset, *asset).first)->second;
    }

    void DropUnused() {
        std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
    }

    int Count() const { return static_cast<int>(copies.size()); }

private:
    // Keyed by owner, not by address: a new asset may well take the address of a freed one.
    std::map<std::weak_ptr<const T>, Copy, std::owner_less<>> copies;
};

} // namespace Engine
