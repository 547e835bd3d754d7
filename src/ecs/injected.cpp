/*
 * Enlists an injected field with its owning system during construction.
 */
#include "ecs/injected.h"

#include "ecs/system.h"

namespace Vemor::Ecs {

InjectedField::InjectedField(System* owner) {
    owner->injectedFields.push_back(this);
}

} // namespace Vemor::Ecs
