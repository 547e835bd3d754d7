#include "engine/device/key.h"

#include "engine/device/sdl_events.h"

#include <string>

namespace Engine {

std::optional<Key> FindKey(std::string_view label) {
    return KeyAt(SDL_GetScancodeFromName(std::string(label).c_str()));
}

} // namespace Engine
