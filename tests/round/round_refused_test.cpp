// A tuning database that cannot carry a round (missing, cut short, "{}")
// must not give a round of no balls that ends at once and pays out: the
// round does not start, the player is sent back to the map with a notice.
#include "level_fixture.h"

#include "core/Log.h"
#include "core/Scene.h"
#include "screens/UI_NotificationOverlay.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"

namespace leveltest {
namespace {

struct BrokenTuning {
    const char* name;
    const char* text;  // nullptr: the resource is gone
};

class RefusedRound : public LevelTest, public ::testing::WithParamInterface<BrokenTuning> {};

TEST_P(RefusedRound, DoesNotStartAndSendsThePlayerBackWithANotice) {
    core::LogCapture log;
    const auto* p = GetParam().text;
    GlobalDatabase::SetAsset(p ? GlobalDatabase::FromJson(p).value_or(GlobalDatabase{}) : GlobalDatabase{});
    GameVars::hasComeFromUI = true;
    const int32_t cash = save().cash;
    LevelController_Bingo& round = StartRound();
    EXPECT_TRUE(round.refused());
    EXPECT_TRUE(log.contains("the round cannot start"));
    EXPECT_EQ(GlobalUIController::screenName, SceneNames::kLevelSelect);
    Seconds(3.0);
    EXPECT_EQ(LevelController_Bingo::Inst(), nullptr) << "the round scene is gone";
    EXPECT_EQ(save().cash, cash) << "nothing was paid out";
    EXPECT_EQ(LevelCompleteStats::success, false);
    EXPECT_NE(engine().scenes().findObject("UI_NotificationOverlay"), nullptr) << "the notice is up";
    EXPECT_FALSE(GlobalUIController::genericNotificationTitle.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedRound,
                         ::testing::Values(BrokenTuning{"Missing", nullptr}, BrokenTuning{"Empty", "{}"},
                                           BrokenTuning{"Truncated", R"({"bingoGlobalDatabase":{"LevelEndTimer":5,)"},
                                           BrokenTuning{"NoBalls",
                                                        R"({"bingoGlobalDatabase":{"TimeForNextBall":3,"LevelEndTimer":5,)"
                                                        R"("settings_2cards":{"BallsPerGame":0}}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TuningDatabase, NamesEachMissingRequiredValue) {
    core::LogCapture log;
    const GlobalDatabase empty = *GlobalDatabase::FromJson("{}");
    const auto missing = empty.MissingRequired();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "bingoGlobalDatabase.TimeForNextBall"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "bingoGlobalDatabase.settings_4cards.BallsPerGame"),
              missing.end());
    EXPECT_TRUE(GlobalDatabase::GetAsset().UsableForRounds()) << "the shipped database carries rounds";
}

}  // namespace
}  // namespace leveltest
