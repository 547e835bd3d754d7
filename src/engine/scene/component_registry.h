#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The component classes that authored files may name.
class ComponentRegistry {
public:
    /// Lists each class under its own name, without namespaces.
    template <class... Types>
    void Add() {
        (Add(TypeName<Types>(), ComponentTypeOf<Types>()), ...);
    }

    /// Throws DuplicateKeyError when the name stands for another class already.
    void Add(std::string name, const ComponentType& type);

    /// Null for an unknown name.
    const ComponentType* Find(std::string_view name) const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types;
};

} // namespace Engine
