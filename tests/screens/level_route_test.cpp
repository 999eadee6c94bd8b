// Where an open level and an open land lead: the daily wheel when its spin
// is due (leaving it for the next screen), else the next screen itself.
// The wheel and the powerup screen are stand-ins here, so the routes are
// checked whatever those screens do.
#include "screens/UI_LevelSelect.h"
#include "screens/UI_LevelSelectButton.h"
#include "screens/UI_QuestSelection.h"
#include "screens/UI_QuestSelectionItem.h"
#include "screens/UI_WheelOfFortune.h"
#include "map_screen_fixture.h"
#include "ui/SceneNames.h"
#include "ui/framework_fixture.h"

namespace {
using mapscreens::MapScreenTest;

class LevelRouteTest : public MapScreenTest {
protected:
    static void SetUpTestSuite() {
        MapScreenTest::SetUpTestSuite();
        for (const char* stand_in : {SceneNames::kWheelOfFortune, SceneNames::kPowerups})
            engine().scenes().registerScene(stand_in, fwtest::buildProbeScreen);
    }
    void SetUp() override {
        MapScreenTest::SetUp();
        save().hasShownFirstTimeHelp = true;
        UI_WheelOfFortune::nextScreenName = "";
    }
    static void WheelDue(bool due) {
        save().dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex() - (due ? 1 : 0);
    }
};

struct RouteCase {
    const char* name;
    bool wheelDue;
    const char* screen;
    const char* wheelExit;
};

class LevelRouteCases : public LevelRouteTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LevelRouteCases, LevelOneLeadsOn) {
    WheelDue(GetParam().wheelDue);
    Open(SceneNames::kLevelSelect);
    ASSERT_TRUE(Tap(Find<UI_LevelSelect>()->LevelButton(0)->gameObject()));
    Frames(60);
    EXPECT_EQ(ActiveName(), GetParam().screen);
    EXPECT_EQ(UI_WheelOfFortune::nextScreenName, GetParam().wheelExit);
    EXPECT_EQ(GameVars::bingo.currentLevelIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Wheel, LevelRouteCases,
                         ::testing::Values(RouteCase{"due", true, SceneNames::kWheelOfFortune, SceneNames::kPowerups},
                                           RouteCase{"spun_today", false, SceneNames::kPowerups, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRouteTest, AnOpenLandLeadsThroughTheWheelToItsMap) {
    WheelDue(true);
    Open(SceneNames::kLandSelection);
    ASSERT_TRUE(Tap(Find<UI_QuestSelection>()->items[0]->gameObject()));
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kWheelOfFortune);
    EXPECT_EQ(UI_WheelOfFortune::nextScreenName, SceneNames::kLevelSelect);
}

}  // namespace
