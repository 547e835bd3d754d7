/*
 * Works the settings popup through its buttons and checks the pause it causes, the sound and
 * vibration toggles, and how their values survive a restart. The fixture replaces the haptic motor
 * with a counter, so vibration can be observed as pulses. Clicks are followed by timed waits,
 * because the popup and the toggle knobs move over several frames.
 */
#include "game/ui/game_ui_system.h"

#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/services/vibration_manager.h"
#include "lib/save/data_manager.h"
#include "lib/save/durable_file.h"
#include "lib/save/save_format.h"

#include <functional>

namespace VemorGame {
namespace {

using enum Side;

struct CountingMotor final : HapticMotor {
    explicit CountingMotor(int& pulses) : pulses(pulses) {}
    void Play(HapticPulse) override { ++pulses; }

    // Refers to the fixture's counter, as the motor itself is handed over to the haptics and the
    // test keeps no pointer to it.
    int& pulses;
};

class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        Haptics::Current().SetMotor(std::make_unique<CountingMotor>(pulses));
        Start({.towers = {{Player, {-5, -12}, 6}, {Enemy, {5, -12}}}, .aiInterval = 1});
    }

    void OpenSettings() {
        ClickOn("Settings");
        RunSeconds(0.6f);
    }

    void Flip(std::string_view toggle) {
        ClickOn(toggle);
        RunSeconds(0.2f);
    }

    // The pause is read from physics, which stops simulating by itself while the popup holds the
    // game.
    static bool IsRunning() { return Physics::Current().AutoSimulation(); }

    // Asks for a real pulse and compares the counter before and after, so it can be called
    // repeatedly.
    bool Vibrates() {
        const int before = pulses;
        VibrationManager::Instance()->TriggerSuccess();
        return pulses > before;
    }

    int pulses = 0;
};

TEST_F(SettingsTest, ThePopupHoldsBothPlayersUntilHalfASecondAfterItCloses) {
    OpenSettings();
    // At an interval of one second the AI would have had several turns by now, so an empty log
    // shows it was held.
    RunSeconds(7);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(TimesLogged("Decision Time"), 0);
    EXPECT_EQ(Count(Tower(1).humans), 6); // breeding goes on

    ClickOn("Close");
    ClickOn("Close"); // must not count a second time
    // The two waits bracket the half second: still paused after 0.4, running again after 0.55.
    RunSeconds(0.4f);
    EXPECT_FALSE(IsRunning());
    RunSeconds(0.15f);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(CountOf<PopupComp>() + CountOf<ToggleComp>(), 0);

    DrawBridge(0, 1);
    EXPECT_EQ(CountOf<BridgeComp>(), 1);
    OpenSettings();
    EXPECT_FALSE(IsRunning());
}

TEST_F(SettingsTest, ThePopupBlocksTheButtonsBeneathIt) {
    OpenSettings();
    ClickOn("Restart");
    RunSeconds(1);
    // The one line comes from the level's first start; a restart through the popup would have
    // logged another.
    EXPECT_EQ(TimesLogged("analytics: game started, level 0"), 1);
}

TEST_F(SettingsTest, AButtonPlacesNoSecondPopupUntilTheOneBeforeIsDestroyed) {
    OpenSettings();
    ClickOn("Close");
    const auto clickSettings = [&] {
        // Marks the button as clicked directly, since the popup's shade would stop a pointer click
        // from reaching it.
        EntitiesWith<PopupButtonComp>().at(0).AddComponent<ButtonClickedComp>();
    };
    clickSettings(); // beneath the shade of the closing copy
    RunSeconds(1);
    EXPECT_EQ(CountOf<PopupComp>(), 0);
    EXPECT_TRUE(IsRunning());

    // With the earlier popup destroyed, the very same click now opens one and pauses the game.
    clickSettings();
    RunSeconds(0.6f);
    EXPECT_EQ(CountOf<PopupComp>(), 1);
    EXPECT_FALSE(IsRunning());
}

TEST_F(SettingsTest, TogglesAreSavedAndShownAgainInTheNextRun) {
    OpenSettings();
    const Vec2 onEnd =
        EntitiesWith<SoundToggleComp>().at(0).GetComponent<ToggleComp>().knob->AnchoredPosition();
    Flip("Sound");

    // Nothing is saved explicitly here, so the flip itself must have put the value where the next
    // run finds it.
    Boot();
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(GameUISystem::SoundOn());
    EXPECT_TRUE(VibrationManager::VibrationOn());
    OpenSettings();
    const ToggleComp& sound = EntitiesWith<SoundToggleComp>().at(0).GetComponent<ToggleComp>();
    EXPECT_EQ(sound.barImage->color, sound.barInactiveColor);
    // The off end mirrors the on end within the container. In a container 100 wide with the knob
    // on at -20, off is -100 + 20 = -80.
    EXPECT_FLOAT_EQ(sound.knob->AnchoredPosition().x,
                    -sound.knobContainer->SizeDelta().x - onEnd.x);
}

TEST_F(SettingsTest, AToggleTappedTwiceInARowEndsWhereItStartedAndShowsIt) {
    OpenSettings();
    const ToggleComp& sound = EntitiesWith<SoundToggleComp>().at(0).GetComponent<ToggleComp>();
    const Vec2 onEnd = sound.knob->AnchoredPosition();
    ClickOn("Sound");
    ClickOn("Sound"); // while the knob is still on its way
    RunSeconds(0.5f);

    EXPECT_TRUE(GameUISystem::SoundOn());
    EXPECT_TRUE(sound.enabled);
    EXPECT_EQ(sound.barImage->color, sound.barActiveColor);
    EXPECT_FLOAT_EQ(sound.knob->AnchoredPosition().x, onEnd.x);
}

TEST_F(SettingsTest, TheVibrationToggleSwitchesTheHapticsAtOnceAndAtTheNextStart) {
    OpenSettings();
    // Three flips from on leave vibration off, which is the state the restart must bring back.
    for (const bool on : {false, true, false}) {
        Flip("Vibration");
        EXPECT_EQ(Vibrates(), on);
    }

    // Removes the manager and forces the haptics on, so that the silence after the boot can come
    // only from the saved setting.
    scene.DestroyNow(VibrationManager::Instance()->Owner());
    Haptics::Current().SetEnabled(true);
    Boot();
    EXPECT_FALSE(Vibrates());
}

TEST_F(SettingsTest, ASettingChangedByAnotherCopyWhileThePopupShowsItIsKept) {
    namespace Save = VemorLib::DataManagement;
    const struct {
        const char* key;
        void (*set)(bool);
        bool (*isOn)();
        // A function rather than a reference, because each boot builds the popup's entities anew.
        std::function<ToggleComp&()> toggle;
    } settings[] = {
        {"SoundOn", GameUISystem::SetSoundOn, GameUISystem::SoundOn,
         [&]() -> ToggleComp& {
             return EntitiesWith<SoundToggleComp>().at(0).GetComponent<ToggleComp>();
         }},
        {"vibration_on", VibrationManager::SetVibrationOn, VibrationManager::VibrationOn,
         [&]() -> ToggleComp& {
             return EntitiesWith<VibrationToggleComp>().at(0).GetComponent<ToggleComp>();
         }},
    };
    for (const auto& [key, set, isOn, toggle] : settings) {
        SCOPED_TRACE(key);
        set(false);
        // Puts the off value in the file first, so the popup opens with its knob heading for the
        // off end.
        ASSERT_TRUE(Save::DataManager::Save());
        Boot();
        ClickOn("Settings"); // the toggle starts moving to the off end

        // Another copy switches the setting on again before the knob arrives.
        Save::Data theirs =
            Save::SaveFormat::Decode(*Save::DurableFile::Read(Save::DataManager::FilePath()));
        theirs.boolTable.GetVal(key) = true;
        // Writes the file behind the running game, whose loaded data still says off.
        Save::DurableFile::Replace(Save::DataManager::FilePath(), Save::SaveFormat::Encode(theirs));
        RunSeconds(0.6f);

        const ToggleComp& shown = toggle();
        EXPECT_TRUE(shown.enabled);
        EXPECT_EQ(shown.barImage->color, shown.barActiveColor);
        // The on end lies half a knob's width from the right edge: -20 for a knob 40 wide.
        EXPECT_FLOAT_EQ(shown.knob->AnchoredPosition().x, -0.5f * shown.knob->SizeDelta().x);
        // Drops the data held in memory, so the last check has to take the value from the file.
        Save::DataManager::Unload();
        EXPECT_TRUE(isOn());
    }
}

} // namespace
} // namespace VemorGame
