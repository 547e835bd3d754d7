/*
 * Words the error for Ref and Service: an expired handle "was destroyed", a null one or an absent
 * service "is not set".
 */
#include "engine/core/ref.h"

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace Engine {

void ThrowNullReference(const std::type_info& type, bool wasDestroyed) {
    throw NullReferenceError(fmt::format("null reference: the {} {}", TypeName(type),
                                         wasDestroyed ? "was destroyed" : "is not set"));
}

} // namespace Engine
