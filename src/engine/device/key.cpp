#include "engine/device/key.h"

#include "engine/device/sdl_events.h"

#include <string>

namespace Engine {

std::optional<Key> FindKey(std::string_view label) {
    if (label.find('\0') != label.npos) { // which would end the name early for SDL
        return std::nullopt;
    }
    return KeyAt(SDL_GetScancodeFromName(std::string(label).c_str()));
}

} // namespace Engine
