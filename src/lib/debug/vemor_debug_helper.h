#pragma once

#include "ecs/dynamic_array.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "lib/names.h"

#include <string>

namespace VemorLib::DebugUtils {

/// A holder for on-screen debug texts. Nothing fills or draws it.
class VemorDebugHelper final : public Behaviour {
public:
    static constexpr int InitialCapacity = 32;

    struct TextStyle {
        int fontSize = 0;
        Color color = Colors::Black;
    };

    struct TextInfo {
        std::string text;
        int fontSize = 0;
        Vec3 pos{};
        Color color;
    };

    Vemor::Ecs::DynamicArray<TextInfo> textInfos{InitialCapacity};
    TextStyle style;
};

} // namespace VemorLib::DebugUtils
