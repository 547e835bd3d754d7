#pragma once

// Private to engine/assets.

#include "engine/scene/object.h"

namespace Engine {

/// What the references written in one file can reach.
struct FileScope {
    Object* templateRoot = nullptr;                       // the placed template's own object...
    const std::vector<Ref<Object>>* sceneRoots = nullptr; // ...or else the scene's top objects
};

/// The object that a reference such as "../Body/Arm", written on `origin`, means. Throws
/// AssetError if it means none, or several, or leads out of the file.
Object& FollowObjectPath(std::string_view path, Object& origin, const FileScope& scope);

/// An object's children, in order.
std::vector<Ref<Object>> ChildrenOf(const Object& parent);

} // namespace Engine
