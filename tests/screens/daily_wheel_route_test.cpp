// The shared "open the wheel when the daily spin is due, else go on" step of
// the title, the land selection and the level map.
#include <gtest/gtest.h>

#include "core/Device.h"
#include "progress/GameVars.h"
#include "screens/UI_WheelOfFortune.h"
#include "ui/framework_fixture.h"

namespace {

// Checks the routing step under a clock fixed at noon UTC, so that whether the wheel is due
// depends on the bingo record alone. SetUp gives each test a default record, and TearDown drops
// the clock override, which would otherwise outlast the test.
class DailyWheelRoute : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameVars::bingo = GameVars_Bingo{};
        core::device::setUtcNowOverride(core::device::parseUtc("2026-03-10T12:00:00Z"));
        // Preset to a screen no test routes to, so a changed value shows that the call stored its
        // argument.
        UI_WheelOfFortune::nextScreenName = SceneNames::kPowerups;
    }
    void TearDown() override {
        core::device::setUtcNowOverride(std::nullopt);
        FrameworkTest::TearDown();
    }
};

TEST_F(DailyWheelRoute, DueWheelOpensWithTheNextScreenSet) {
    engine->scenes().registerScene(SceneNames::kWheelOfFortune, fwtest::buildProbeScreen);
    startOn("S_A");
    EXPECT_TRUE(UI_WheelOfFortune::StartScreenOrWheel("S_B"));
    settle();
    EXPECT_EQ(activeName(), SceneNames::kWheelOfFortune);
    EXPECT_EQ(UI_WheelOfFortune::nextScreenName, "S_B");
    ASSERT_FALSE(GlobalUIController::screenStack.empty());
    EXPECT_EQ(GlobalUIController::screenStack.back(), "S_A");
}

TEST_F(DailyWheelRoute, UsedUpDayGoesStraightOn) {
    engine->scenes().registerScene(SceneNames::kWheelOfFortune, fwtest::buildProbeScreen);
    // Today's day index marks the spin as used, so the call returns false and goes on to S_B.
    GameVars::bingo.saveState.dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex();
    startOn("S_A");
    EXPECT_FALSE(UI_WheelOfFortune::StartScreenOrWheel("S_B"));
    settle();
    EXPECT_EQ(activeName(), "S_B");
    EXPECT_EQ(UI_WheelOfFortune::nextScreenName, SceneNames::kPowerups);
}

TEST_F(DailyWheelRoute, MissingWheelSceneNeverStrandsThePlayer) {
    startOn("S_A");
    // The wheel is due here, but its scene isn't registered, so the call has to fall back to S_B.
    EXPECT_FALSE(UI_WheelOfFortune::StartScreenOrWheel("S_B"));
    settle();
    EXPECT_EQ(activeName(), "S_B");
}

}  // namespace
