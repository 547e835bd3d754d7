#pragma once

#include "game/names.h"

namespace Bench {
using namespace VemorGame;
} // namespace Bench
