#pragma once

// Private to engine/assets.

#include "engine/assets/json_file.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Engine {

class AssetFiles;

/// Assets of any type, each under its type and a name.
using AssetTable = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>;

/// A glTF file in the engine's own terms.
struct Model {
    JsonFile hierarchy; // the nodes, written as a template
    AssetTable parts;   // meshes, skins, materials and clips

    /// Throws AssetError.
    static Model Import(const AssetFiles& files, const std::string& path);
};

} // namespace Engine
