#pragma once

#include "tween/names.h"

// Lets the game's code use its own names, and those of the layers below, without qualification.

namespace VemorLib {
namespace Core {}
namespace DataManagement {}
namespace DebugUtils {}
namespace Math {}
namespace Utils {}
} // namespace VemorLib

namespace Vemor::Tween {
namespace Easing {}
namespace TweenExtensions {}
} // namespace Vemor::Tween

namespace VemorGame {

namespace Components {}
namespace Mono {}
namespace SerializedComponents {}
namespace SharedData {}
namespace Systems {}
namespace Templates::Path {}
namespace UI {}

using namespace Components;
using namespace Mono;
using namespace SerializedComponents;
using namespace SharedData;
using namespace Systems;
using namespace Templates::Path;
using namespace UI;

using namespace Vemor::Tween;
using namespace VemorLib;
using namespace VemorLib::Core;
using namespace VemorLib::DataManagement;
using namespace VemorLib::DebugUtils;
using namespace VemorLib::Math;
using namespace VemorLib::Utils;

} // namespace VemorGame

namespace Game {
using namespace VemorGame;
} // namespace Game
