/*
 * Demangles a type's name and keeps what follows the last colon outside angle brackets:
 * Engine::Ref<Engine::Sprite> becomes Ref<Engine::Sprite>.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; if it gives null, the raw name is
    // used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();

    std::size_t start = 0;
    int templateDepth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        templateDepth += (name[i] == '<') - (name[i] == '>');
        if (name[i] == ':' && templateDepth == 0) {
            start = i + 1;
        }
    }
    return std::string(name.substr(start));
}

} // namespace Engine
