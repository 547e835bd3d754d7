#include "app/component_types.h"

namespace App {

void RegisterComponentTypes([[maybe_unused]] Engine::ComponentRegistry& registry) {}

} // namespace App
