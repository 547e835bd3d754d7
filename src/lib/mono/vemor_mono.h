#pragma once

#include "engine/scene/behaviour.h"
#include "lib/names.h"

namespace VemorLib::Mono {

/// The common base of the library's own kinds of behaviour.
class VemorMono : public Behaviour {
protected:
    VemorMono() = default;
};

} // namespace VemorLib::Mono
