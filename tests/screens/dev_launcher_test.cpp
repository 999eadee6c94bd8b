// The development launcher's round buttons start rounds the way the menus
// do: the pressed button's quest path and land are saved, no powerups, a
// menu start, and the record is written first, so a launcher round is saved
// when it ends and "4 cards" gives four cards whatever the last round was.
#include "menu_fixture.h"

#include "dev/UI_DevLauncher.h"
#include "round/LevelController_Bingo.h"

namespace menutest {
namespace {

class DevLauncherTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        LevelController_Bingo::commandLine = {0, std::nullopt, std::nullopt};
        GameVars::hasComeFromUI = false;
    }
    void TearDown() override {
        GameVars::hasComeFromUI = false;
        MenuTest::TearDown();
    }

    // Opens the launcher, presses a button and waits for the round's set-up.
    LevelController_Bingo* Play(const char* buttonName) {
        openScreen(SceneNames::kDevLauncher);
        core::GameObject* go = object(std::string(SceneNames::kDevLauncher) + "/" + buttonName);
        if (!go) return nullptr;
        press(go->getComponent<core::ui::Button>());
        seconds(1.5f);
        return LevelController_Bingo::Inst();
    }
};

struct RoundButton {
    const char* button;
    int questPath;
    size_t cards;
};

TEST_F(DevLauncherTest, EachRoundButtonPlaysItsQuestPathAfterARoundOfTheOther) {
    const RoundButton cases[] = {{"buttonPlay4Cards", 1, 4}, {"buttonPlay2Cards", 0, 2}};
    for (const RoundButton& c : cases) {
        SCOPED_TRACE(c.button);
        // As the last round left it: a finished round counts as a menu start,
        // on the other quest path, with a powerup chosen.
        GameVars::hasComeFromUI = true;
        saved().questPathIndex = 1 - c.questPath;
        saved().questSetIndex = 0;
        GameVars::bingo.levelPowerups = {0};

        LevelController_Bingo* round = Play(c.button);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->bingoCards.size(), c.cards);
        EXPECT_EQ(saved().questPathIndex, c.questPath);
        EXPECT_TRUE(GameVars::bingo.levelPowerups.empty());
        EXPECT_EQ(savedFile().questPathIndex, c.questPath) << "the record is written before the round";
        engine->scenes().unloadAll();
        frames(2);
    }
}

TEST_F(DevLauncherTest, AFirstRoundFromTheLauncherIsAMenuStartAndIsSaved) {
    saved().cash = 100;
    LevelController_Bingo* round = Play("buttonPlay2Cards");
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(GameVars::hasComeFromUI) << "a developer start is never saved";
    // A new player's first round opens the help book; its countdown starts once it closes.
    EXPECT_TRUE(round->IsShowingHelp());
    GlobalUIController::PopOverlay();
    EXPECT_EQ(GameVars::bingo.currentLevelIndex, GameVars::bingo.GetHighestUnlockedLevel());
    // The coins of the round reach the file when it ends.
    GameVars::AddCash(25);
    round->numBallsRemaining = 0;
    int guard = 0;
    while (round == LevelController_Bingo::Inst() && round->goalState != LevelController_Bingo::kGoalFinished &&
           guard++ < 60 * 60)
        frames();
    EXPECT_EQ(savedFile().cash, GameVars::GetCash());
    EXPECT_GE(savedFile().cash, 125);
}

TEST_F(DevLauncherTest, ThePageButtonsOpenTheirPagesWithoutARoundStart) {
    openScreen(SceneNames::kDevLauncher);
    press(object(std::string(SceneNames::kDevLauncher) + "/buttonAllTexts")->getComponent<core::ui::Button>());
    seconds(1.f);
    EXPECT_NE(engine->scenes().getScene(SceneNames::kAllTexts), nullptr);
    EXPECT_FALSE(GameVars::hasComeFromUI);
}

}  // namespace
}  // namespace menutest
