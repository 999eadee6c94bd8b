// A finished round opens the results screen through the cover, a moment
// after its end phase, and the screen shows that round's results.
#include "level_fixture.h"

#include "core/Scene.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_LevelOver_StatCard.h"
#include "ui/SceneNames.h"

namespace leveltest {
namespace {

TEST_F(LevelTest, FinishedRoundOpensTheResultsScreenThroughTheCover) {
    GlobalDatabase::GetAsset().bingoGlobalDatabase.LevelEndTimer = 0.5f;
    LevelController_Bingo& round = StartRound();
    PlayToLastBall(round);
    FramesUntil([&] { return round.goalState == 11; });
    EXPECT_EQ(GlobalUIController::screenName, SceneNames::kLevelOver) << "requested at once";
    EXPECT_NE(LevelController_Bingo::Inst(), nullptr) << "the round stays while the cover closes";
    const int frames = FramesUntil([&] { return UI_LevelOver::Inst() != nullptr; }, 600);
    EXPECT_LT(frames, 600) << "the results screen never came up";
    EXPECT_EQ(LevelController_Bingo::Inst(), nullptr) << "the round scene is gone";
    Seconds(1.0);
    UI_LevelOver& lo = *UI_LevelOver::Inst();
    // The round's own figures, not the made-up ones of a developer start.
    const auto& cards = LevelCompleteStats::levelLandTokens > 0 ? lo.statCards5 : lo.statCards4;
    EXPECT_EQ(cards[0]->amount, LevelCompleteStats::levelTotalBingos);
    EXPECT_EQ(cards[3]->amount, LevelCompleteStats::levelCash);
    EXPECT_TRUE(GameVars::hasComeFromUI);
}

}  // namespace
}  // namespace leveltest
