#pragma once

namespace Engine {}

namespace VemorLib {
using namespace Engine;
} // namespace VemorLib
