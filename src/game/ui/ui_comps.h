#pragma once

#include "ecs/component_markers.h"
#include "ecs/entity.h"
#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "game/names.h"
#include "lib/core/timer.h"

namespace Engine {
class Image;
class RectTransform;
struct Sprite;
class UiText;
class WorldText;
} // namespace Engine

namespace VemorGame::UI {

/// The entity's buttons report their clicks. Removing it silences them for good.
struct ButtonComp : IComponentIgnoreData {};

/// From the click to the end of that frame.
struct ButtonClickedComp : IComponentIgnoreData {};

// What an entity is for. A click reaches it only if it has a ButtonComp too.
struct ContinueButtonComp {};
struct RestartButtonComp : IComponentIgnoreData {};
struct LevelNoComp : IComponentIgnoreData {};
struct SoundToggleComp : IComponentIgnoreData {};
struct VibrationToggleComp : IComponentIgnoreData {};

struct PopupButtonComp {
    Template popupPrefab;
    Ref<Object> opened; // the copy placed last, until it is destroyed
};

/// On a popup's root.
struct PopupComp {
    Ref<Image> backgroundImage;
    Color color;
    std::vector<Entity> childEntities; // converted with the root, and destroyed with it
};

struct TextComp {
    Ref<UiText> text;
};

struct CrispTextComp {
    Ref<WorldText> text;
};

struct CrispTextUIComp {
    Ref<UiText> text;
};

struct ToggleComp {
    bool enabled = false;
    Ref<RectTransform> knob;
    Ref<RectTransform> knobContainer;
    Ref<Image> barImage;
    Color barActiveColor;
    Color barInactiveColor;
    Ref<Image> knobImage;
    Asset<Sprite> knobActiveSprite;
    Asset<Sprite> knobInactiveSprite;
};

/// Beside a click that the game makes so that a toggle shows its stored setting.
struct ToggleShowsSettingComp {};

/// While a toggle's knob moves.
struct ToggleAnimComp {
    Timer timer;
    bool showsSetting = false; // moved by the game to show the stored setting, not by the player
};

/// For one frame after the knob has arrived.
struct ToggleChangedComp {
    bool enabled = false;
    bool showsSetting = false; // as the ToggleAnimComp's
};

} // namespace VemorGame::UI
