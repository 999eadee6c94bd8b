// The auto-daub assist: switched on, called numbers are daubed a moment
// after their call as a tap would daub them; switched off, nothing is.
#include "level_fixture.h"

#include "progress/AssistSettings.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"

namespace leveltest {
namespace {

// Called cells on the cards (in the rack) and how many of them are daubed.
std::pair<int, int> CalledAndDaubed(const LevelController_Bingo& round) {
    int called = 0, daubed = 0;
    for (BingoCard* card : round.bingoCards)
        for (BingoCardNumber* cell : card->GetAllNumbers())
            if (cell && round.ballsHolder->IsInRack(cell->cardNumberIndex)) {
                ++called;
                daubed += cell->IsDaubed();
            }
    return {called, daubed};
}

class AutoDaub : public LevelTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        AssistSettings::autoDaub = false;
        LevelTest::TearDown();
    }
};

TEST_P(AutoDaub, DaubsCalledNumbersOnlyWhenSwitchedOn) {
    AssistSettings::autoDaub = GetParam();
    LevelController_Bingo& round = StartRound();
    FramesUntil([&] { return round.state == BingoRoundBase::State::InPlay; });
    // Play until a few called numbers have been on the cards for a while.
    int seenCalled = 0, daubs = 0;
    for (int i = 0; i < 60 * 40 && seenCalled < 4; ++i) {
        Frames(1);
        const auto [called, daubed] = CalledAndDaubed(round);
        seenCalled = std::max(seenCalled, called);
        daubs = std::max(daubs, daubed);
    }
    ASSERT_GE(seenCalled, 1) << "some called number landed on a card";
    Seconds(AssistSettings::kAutoDaubDelay + 0.1);
    const auto [called, daubed] = CalledAndDaubed(round);
    if (GetParam()) {
        EXPECT_GE(daubs, 1);
        EXPECT_GE(round.levelDaubs, daubed) << "counted as the player's daubs";
        // Anything still undaubed was called less than the delay ago.
        EXPECT_LE(called - daubed, 1);
    } else {
        EXPECT_EQ(daubs, 0);
        EXPECT_EQ(daubed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, AutoDaub, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

}  // namespace
}  // namespace leveltest
