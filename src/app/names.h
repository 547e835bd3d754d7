#pragma once

namespace Engine {}

namespace App {
using namespace Engine;
} // namespace App
