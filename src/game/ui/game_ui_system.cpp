/*
 * Turns clicks, which arrive as components on entities, into restarts, popups and setting changes.
 * Popups pause physics and the game's systems while at least one is open, and the game resumes
 * only after the last has played its closing. A toggle goes through three steps: a click starts
 * its flip, the knob's arrival adds ToggleChangedComp, and the next Update stores the setting.
 * Flips made by the game to show a setting take the same way, but carry a mark that keeps them
 * from passing for the player's choice.
 */
#include "game/ui/game_ui_system.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/components/destroy_comps.h"
#include "easing/easing.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/scene/custom_scene_manager.h"
#include "game/services/vibration_manager.h"
#include "game/shared/constants.h"
#include "lib/save/data_manager.h"

#include <fmt/core.h>

namespace VemorGame::UI {
namespace {

constexpr std::string_view SoundKey = "SoundOn";
constexpr float KnobMoveDuration = 0.15f;    // seconds
constexpr float ClosedChildLifeTime = 0.45f; // seconds; they go just ahead of their root

void StartFlip(Entity entity, ToggleComp& toggle) {
    // The state changes at once; the bar's colour and the knob's sprite follow when the knob
    // arrives.
    toggle.enabled = !toggle.enabled;
    const bool showsSetting = entity.HasComponent<ToggleShowsSettingComp>();
    // The mark moves from the entity into this one flip, so that a later click by the player does
    // not inherit it.
    if (showsSetting) {
        entity.RemoveComponent<ToggleShowsSettingComp>();
    }
    ToggleAnimComp& anim = entity.AddComponent<ToggleAnimComp>();
    anim.timer = Timer(KnobMoveDuration);
    anim.showsSetting = showsSetting;
}

void PlaceKnob(const ToggleComp& toggle, float progress) {
    // With a knob 40 wide in a container 100 wide, the on end is at x = -20 and the off end at 20
    // - 100 = -80.
    const float halfKnob = toggle.knob->SizeDelta().x * 0.5f;
    const Vec2 onEnd(-halfKnob, 0.0f);
    const Vec2 offEnd(halfKnob - toggle.knobContainer->SizeDelta().x, 0.0f);
    const float eased = Easing::SmoothStart2(progress);
    // `enabled` already holds the new state, so the knob starts from the opposite end.
    toggle.knob->SetAnchoredPosition(toggle.enabled ? Lerp(offEnd, onEnd, eased)
                                                    : Lerp(onEnd, offEnd, eased));
}

void FinishFlip(Entity entity, const ToggleComp& toggle, bool showsSetting) {
    toggle.barImage->color = toggle.enabled ? toggle.barActiveColor : toggle.barInactiveColor;
    toggle.knobImage->sprite = toggle.enabled ? toggle.knobActiveSprite : toggle.knobInactiveSprite;
    entity.RemoveComponent<ToggleAnimComp>();
    // StoreChangedSettings has already run in this Update, so the change is read and removed in
    // the next one.
    ToggleChangedComp& changed = entity.AddComponent<ToggleChangedComp>();
    changed.enabled = toggle.enabled;
    changed.showsSetting = showsSetting;
}

/// The player's choice; for a toggle that the game moved to show the setting, the setting as it
/// stands now, since another copy of the game may have changed it after the popup read it.
bool ChosenSetting(const ToggleChangedComp& changed, bool (*setting)()) {
    return changed.showsSetting ? setting() : changed.enabled;
}

/// Moves again the knob of a toggle at rest that does not show what is stored, as the game's own
/// flip, whose arrival stores the setting as it stands then. A toggle that moves again already
/// carries the player's newer choice.
void ShowStored(Entity entity, bool stored) {
    ToggleComp& toggle = entity.GetComponent<ToggleComp>();
    if (toggle.enabled != stored && !entity.HasComponent<ToggleAnimComp>()) {
        entity.AddComponent<ToggleShowsSettingComp>();
        StartFlip(entity, toggle);
    }
}

template <class Role>
void ClickTogglesThatDiffer(Filter<Role, ToggleComp>& toggles, bool (*setting)()) {
    for (int i : toggles) {
        // A popup's toggles start from the prefab's state, which need not be the stored one.
        if (toggles.Get2(i).enabled != setting()) {
            toggles.GetEntity(i).template AddComponent<ButtonClickedComp>();
            toggles.GetEntity(i).template AddComponent<ToggleShowsSettingComp>();
        }
    }
}

} // namespace

bool GameUISystem::SoundOn() {
    // Sound is on until a choice has been stored.
    return DataManager::GetBool(SoundKey, true);
}

void GameUISystem::SetSoundOn(bool value) {
    // Only sets the value; the caller saves.
    DataManager::SetBool(SoundKey, value);
}

void GameUISystem::Awake() {
    for (int i : *levelNoFilter) {
        levelNoFilter->Get2(i).text->text =
            fmt::format("#{0}", Game::CustomSceneManager::currentLevel);
    }
}

void GameUISystem::Update() {
    for ([[maybe_unused]] int i : *restartButtonClickedFilter) {
        Game::CustomSceneManager::RestartLevel();
    }
    for ([[maybe_unused]] int i : *continueButtonClickedFilter) {
        Game::CustomSceneManager::LoadNextLevel();
    }
    for (int i : *openPopupButtonClickedFilter) {
        OpenPopup(openPopupButtonClickedFilter->Get1(i));
    }
    for (int i : *closePopupFilter) {
        ClosePopup(closePopupFilter->GetEntity(i));
    }
    for (int i : *toggleClickedFilter) { // after the popups, which click toggles as they open
        StartFlip(toggleClickedFilter->GetEntity(i), toggleClickedFilter->Get1(i));
    }
    HandleToggles();
}

void GameUISystem::OpenPopup(PopupButtonComp& button) {
    if (button.opened) {
        return; // one copy at a time, as the scene's budget counts it
    }
    // Only the step from 0 to 1 pauses the game; a second popup on top finds it paused.
    if (popupCounter++ == 0) {
        SetGameRunning(false);
    }
    // Never goes down, unlike popupCounter, so a delayed call can tell whether a popup was opened
    // in the meantime.
    ++popupsOpened;

    const Ref<Object> popup = Scene::Current().Instantiate(button.popupPrefab);
    button.opened = popup;
    const auto bindings = popup->GetComponentsInChildren<GameObjectEntity>();
    std::vector<Entity> entities(bindings.size());
    GameObjectEntity::CreateEntityRecursive(*world, bindings, entities);

    // The first entity is taken for the popup's root, so the prefab's own object must be bound to
    // an entity with a PopupComp.
    PopupComp& root = At(entities, 0).GetComponent<PopupComp>();
    for (Entity child : std::span(entities).subspan(1)) {
        root.childEntities.push_back(child);
        if (child.HasComponent<AnimatorComp>()) {
            child.GetComponent<AnimatorComp>().animator->Play(OpenAnim);
        }
    }
    // Comes after the entities are made, so that the filters find the new toggles. Their clicks
    // are handled later in this same Update.
    UpdateSettingUI();
}

void GameUISystem::ClosePopup(Entity root) {
    if (--popupCounter == 0) {
        // The counter alone would not do: if a popup is opened and closed again during this delay,
        // the counter is back at 0 while that popup is still closing. With popupsOpened at 3 now
        // and 4 when the call comes, this call does nothing.
        CallLater(CloseAnimDuration, [this, openedBefore = popupsOpened] {
            if (popupsOpened == openedBefore) { // or else the newer popup's closing resumes
                SetGameRunning(true);
            }
        });
    }

    root.GetComponent<AnimatorComp>().animator->Play(CloseAnim);
    for (Entity child : root.GetComponent<PopupComp>().childEntities) {
        // A child may have been destroyed before its popup closes.
        if (child.IsAlive()) {
            // From here on ButtonSerialized ignores clicks on it. A second click on a close button
            // during the animation would otherwise count the popup down twice.
            child.RemoveComponent<ButtonComp>();
            child.AddComponent<DestroyLaterComp>().lifeTime = ClosedChildLifeTime;
        }
    }
    // The root stays for the whole closing animation.
    root.AddComponent<DestroyLaterComp>().lifeTime = CloseAnimDuration;
    root.RemoveComponent<ButtonComp>();
}

void GameUISystem::SetGameRunning(bool running) {
    // Both are switched together, since stopping the systems alone would leave the physics
    // simulating.
    Physics::Current().SetAutoSimulation(running);
    if (running) {
        manager->EnableSystems(Constants::GameSystemGroup);
    } else {
        manager->DisableSystems(Constants::GameSystemGroup);
    }
}

void GameUISystem::UpdateSettingUI() {
    ClickTogglesThatDiffer(*vibrationToggleFilter, VibrationManager::VibrationOn);
    ClickTogglesThatDiffer(*soundToggleFilter, SoundOn);
}

void GameUISystem::HandleToggles() {
    // Comes before the knobs move, so each change from the last frame is stored before a flip that
    // ends now adds its own, and a correcting flip started here moves in the same frame.
    StoreChangedSettings();
    for (int i : *toggleAnimFilter) {
        const ToggleComp& toggle = toggleAnimFilter->Get1(i);
        Timer& timer = toggleAnimFilter->Get2(i).timer;
        timer.Update(Time::Delta());
        PlaceKnob(toggle, timer.NormalizedTime());
        if (timer.Done()) {
            FinishFlip(toggleAnimFilter->GetEntity(i), toggle,
                       toggleAnimFilter->Get2(i).showsSetting);
        }
    }
}

void GameUISystem::StoreChangedSettings() {
    for (int i : *vibrationChangedFilter) {
        VibrationManager::SetVibrationOn(
            ChosenSetting(vibrationChangedFilter->Get2(i), VibrationManager::VibrationOn));
        DataManager::Save();
        // Suppose the game's flip ends at on, but the setting has been turned off since: off is
        // read and stored, and the knob is sent back.
        ShowStored(vibrationChangedFilter->GetEntity(i), VibrationManager::VibrationOn());
    }
    for (int i : *soundChangedFilter) {
        SetSoundOn(ChosenSetting(soundChangedFilter->Get2(i), SoundOn));
        DataManager::Save();
        ShowStored(soundChangedFilter->GetEntity(i), SoundOn());
    }
    // Only after both loops have read the changes; one left in place would be stored again in each
    // frame.
    for (int i : *toggleChangedEventFilter) {
        toggleChangedEventFilter->GetEntity(i).RemoveComponent<ToggleChangedComp>();
    }
}

} // namespace VemorGame::UI
