// A finished round with no results screen in the game goes back to the
// development launcher, a moment after the end phase.
#include "level_fixture.h"

#include "core/Scene.h"

namespace leveltest {
namespace {

class RoundEndReturnTest : public LevelTest {
protected:
    static void SetUpTestSuite() {
        LevelTest::SetUpTestSuite();
        engine().scenes().registerScene("UI_DevLauncher", [](core::Scene& s) { s.createRoot("launcherProbe"); });
    }
};

TEST_F(RoundEndReturnTest, FinishedRoundReturnsToTheLauncherThroughTheCover) {
    GlobalDatabase::GetAsset().bingoGlobalDatabase.LevelEndTimer = 0.5f;
    LevelController_Bingo& round = StartRound();
    core::LogCapture log;
    PlayToLastBall(round);
    FramesUntil([&] { return round.goalState == 11; });
    EXPECT_TRUE(log.contains("UI_LevelOver requested"));
    // Still on the end phase for a moment.
    Seconds(0.5);
    EXPECT_EQ(GlobalUIController::screenName, "UI_TitleScreen");
    EXPECT_EQ(engine().scenes().findObject("launcherProbe"), nullptr);
    const int frames = FramesUntil([&] { return engine().scenes().findObject("launcherProbe") != nullptr; }, 600);
    EXPECT_LT(frames, 600) << "the launcher never came up";
    EXPECT_EQ(GlobalUIController::screenName, "UI_DevLauncher");
    EXPECT_EQ(LevelController_Bingo::Inst(), nullptr) << "the round scene is gone";
}

}  // namespace
}  // namespace leveltest
