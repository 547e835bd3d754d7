#pragma once

#include "bridge/components/animator_comp.h"
#include "ecs/system.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// Acts on the frame's clicks: restart, continue, popups and the two settings. While a popup that a
/// button opened is up, the physics, the player's input and the opponent stand still.
class GameUISystem final : public System {
public:
    // Animator states: a popup's children play the first, and its root the second.
    static constexpr std::string_view OpenAnim = "Open";
    static constexpr std::string_view CloseAnim = "Close";
    static constexpr float CloseAnimDuration = 0.5f; // seconds

    static bool SoundOn();
    /// Changes the store without saving it.
    static void SetSoundOn(bool value);

    void Awake() override;
    void Update() override;

private:
    void OpenPopup(PopupButtonComp& button);
    void ClosePopup(Entity root);
    void SetGameRunning(bool running);

    /// Clicks each toggle that does not show its stored setting.
    void UpdateSettingUI();
    void HandleToggles();
    void StoreChangedSettings();

    Injected<Filter<RestartButtonComp, ButtonClickedComp>> restartButtonClickedFilter{this};
    Injected<Filter<PopupButtonComp, ButtonClickedComp>> openPopupButtonClickedFilter{this};
    Injected<Filter<ContinueButtonComp, ButtonClickedComp>> continueButtonClickedFilter{this};
    Injected<Filter<PopupComp, AnimatorComp, ButtonClickedComp>> closePopupFilter{this};
    Injected<Filter<ToggleComp, ButtonClickedComp>> toggleClickedFilter{this};
    Injected<Filter<ToggleComp, ToggleAnimComp>> toggleAnimFilter{this};
    Injected<Filter<ToggleChangedComp>> toggleChangedEventFilter{this};
    Injected<Filter<SoundToggleComp, ToggleChangedComp>> soundChangedFilter{this};
    Injected<Filter<VibrationToggleComp, ToggleChangedComp>> vibrationChangedFilter{this};
    Injected<Filter<VibrationToggleComp, ToggleComp>> vibrationToggleFilter{this};
    Injected<Filter<SoundToggleComp, ToggleComp>> soundToggleFilter{this};
    Injected<Filter<LevelNoComp, CrispTextUIComp>> levelNoFilter{this};

    int popupCounter = 0; // open now
    int popupsOpened = 0; // in the whole level
};

} // namespace VemorGame::UI
