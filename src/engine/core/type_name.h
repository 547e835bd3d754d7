#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The class's name without its namespaces or enclosing classes. Template arguments stay whole.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Engine
