/*
 * Plays levels to a win or a loss and checks the level state, the popup offered, the save file and
 * the analytics lines in the log. Outcomes are reached by real bridges and AI moves, or forced by
 * changing a tower's type and letting frames run. The popup's button then loads the following
 * level or the same one again.
 */
#include "engine/ui/ui_text.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"
#include "game/ui/ui_comps.h"
#include "lib/save/data_manager.h"

#include <gmock/gmock.h>

namespace VemorGame {
namespace {

using enum Side;

class OutcomeTest : public GameTest {
protected:
    const LevelState& State() const { return scene.FindFirst<LevelController>()->State(); }

    // Reads the label on screen rather than the level state, so it checks what the player is
    // shown.
    std::string ShownLevel() const {
        return EntitiesWith<LevelNoComp>().at(0).GetComponent<CrispTextUIComp>().text->text;
    }

    /// Waits for the youngest button of that role to come to rest, and clicks it.
    template <class Role>
    void ClickPopupButton() {
        // A button still moving could be missed by the click, hence the wait. The click loads a
        // level, which has to finish before the test reads anything.
        RunSeconds(1.5f);
        ClickOn(TransformOf(EntitiesWith<Role>().back()).Owner().Name());
        FinishLoading();
    }
};

TEST_F(OutcomeTest, AWinIsSavedReportedOnceAndLeadsToTheNextLevel) {
    Start({{{Player, {0, -8}, 18, 2}, {Enemy, {0, 8}, 1}, {Natural, {5, 0}}}});
    EXPECT_EQ(ShownLevel(), "#0");
    DrawBridge(0, 1);
    ASSERT_TRUE(RunUntil([&] { return State().levelCompleted; }));

    // Together with the next wait this brackets the popup between 0.95 and 1.05 seconds after the
    // win, with no file written before that.
    RunSeconds(0.95f);
    EXPECT_FALSE(std::filesystem::exists(DataManager::FilePath()));
    ASSERT_TRUE(RunUntil([&] { return CountOf<ContinueButtonComp>() == 1; }, 0.1f));
    ClickPopupButton<ContinueButtonComp>();
    EXPECT_EQ(ShownLevel(), "#1");
    EXPECT_THAT(log.infos,
                testing::ElementsAre("analytics: game started, level 0",
                                     "analytics: game finished, completed, score 0, level 0",
                                     "analytics: game started, level 1"));
    // A fresh start can know of level 1 only from the save file.
    Boot();
    EXPECT_EQ(ShownLevel(), "#1");
}

TEST_F(OutcomeTest, ALossIsNeitherSavedNorReportedAndOffersARestart) {
    Start({.towers = {{Player, {0, -8}}, {Enemy, {0, 8}, 36, 3}}, .aiInterval = 1});
    ASSERT_TRUE(RunUntil([&] { return State().IsLevelOver(); }, 15));
    EXPECT_TRUE(State().levelFailed);
    ClickPopupButton<RestartButtonComp>();

    EXPECT_FALSE(State().IsLevelOver());
    EXPECT_FALSE(std::filesystem::exists(DataManager::FilePath()));
    // The exact list shows that a single AI decision decided the level, and that no finish was
    // reported before the restart.
    EXPECT_THAT(log.infos, testing::ElementsAre("analytics: game started, level 0", "Decision Time",
                                                "analytics: game started, level 0"));
}

TEST_F(OutcomeTest, ASideWithABridgeIsNotOutYet) {
    Start({{{Player, {0, -8}, 6}, {Enemy, {0, 8}}}});
    PressAt({0, -8});
    DragTo({-4, 0});
    // The player now owns no tower, but the half-drawn bridge still counts for that side.
    // Releasing it removes that hold and the loss follows.
    Tower(0).type = Enemy;
    RunSeconds(0.5f);
    EXPECT_FALSE(State().IsLevelOver());

    DragTo({0, 8});
    Release();
    EXPECT_TRUE(State().levelFailed);
}

TEST_F(OutcomeTest, AfterTheOutcomeNeitherSideMoves) {
    Start({.towers = {{Player, {0, -8}, 6}, {Enemy, {0, 8}}}, .aiInterval = 0.1f}, 31);
    Tower(1).type = Natural;
    // The win has to come before the AI's 0.1 second interval is up, so any decision in the log
    // would have been made after the outcome.
    ASSERT_TRUE(RunUntil([&] { return State().levelCompleted; }, 0.05f));
    DrawBridge(0, 1);
    EXPECT_EQ(CountOf<BridgeComp>(), 0);
    EXPECT_EQ(TimesLogged("Decision Time"), 0);
}

TEST_F(OutcomeTest, WhenBothSidesAreOutThePlayerWins) {
    Start({{{Player, {0, -8}}, {Enemy, {0, 8}}}});
    // Both sides lose their last tower before the same frame, so the win must take precedence over
    // the loss.
    Tower(0).type = Natural;
    Tower(1).type = Natural;
    RunFrames();
    EXPECT_TRUE(State().levelCompleted);
    EXPECT_FALSE(State().levelFailed);
}

} // namespace
} // namespace VemorGame
