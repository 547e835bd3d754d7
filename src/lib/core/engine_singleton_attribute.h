#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VemorLib::Core {

/// How the instance of an EngineSingleton comes to be, and how long it lasts.
struct EngineSingletonAttribute {
    enum class Type { ExistsInScene, LoadedFromResources, CreateOnNewGameObject };

    std::vector<Type> singletonTypePriority; // tried first to last
    bool destroyOnLoad = true;               // false keeps the instance across scene loads
    std::string resourcesLoadPath;           // the template for LoadedFromResources
    bool allowSetInstance = false;

    EngineSingletonAttribute(std::vector<Type> singletonCreateTypePriority,
                             bool destroyInstanceOnLevelLoad, std::string resourcesPath)
        : singletonTypePriority(std::move(singletonCreateTypePriority)),
          destroyOnLoad(destroyInstanceOnLevelLoad), resourcesLoadPath(std::move(resourcesPath)) {}

    EngineSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad,
                             std::string resourcesPath)
        : EngineSingletonAttribute(std::vector{singletonCreateType}, destroyInstanceOnLevelLoad,
                                   std::move(resourcesPath)) {}
};

} // namespace VemorLib::Core
