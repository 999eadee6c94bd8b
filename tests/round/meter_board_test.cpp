// The powerup meter and the called-numbers board driven by ball calls.
#include <map>

#include "localization/LocalizationDatabase.h"
#include "round_fixture.h"

namespace roundtest {
namespace {

class MeterTest : public RoundPiecesTest {
protected:
    // Puts a round in play without running its countdown. Both ball counts start equal, so started
    // minus remaining, the number of calls made, begins at zero; the tests then make each call
    // themselves through NextBall().
    void Start(int32_t balls, std::vector<int32_t> powerups) {
        GameVars::bingo.levelPowerups = std::move(powerups);
        AddMeter().InitSegments();
        AddBallsHolder().InitFromController();
        round.ballsHolder->timer = 100.f;
        round.state = BingoRoundBase::State::InPlay;
        round.numBallsStartedWith = round.numBallsRemaining = balls;
    }
    // Adds up the segments' states instead of testing them, so the result is a count of lit
    // segments only while each state is 0 or 1.
    int LitSegments() const {
        int lit = 0;
        for (const PowerupHolderSegment* s : round.powerupHolder->segmentSprites) lit += s->state;
        return lit;
    }
};

// Three powerups at seven calls each fill the meter's first 21 calls. The releasing call still
// shows a full meter and the next one starts over: call 7 gives 6 % 7 + 1 = 7 lit segments, call 8
// gives 7 % 7 + 1 = 1. From call 22 the balls left are shown instead, beginning with 30 - 22 = 8.
TEST_F(MeterTest, ReleasesAPowerupOnEverySeventhCallThenCountsBalls) {
    Start(30, {4, 0, 2});
    BingoPowerupHolder& meter = *round.powerupHolder;
    // Calls that release nothing leave no key here, so the comparison at the end also proves that
    // no other call released a powerup. The 0 in the middle of the list is a powerup like the
    // others, not an empty slot, and has to come out on call 14.
    std::map<int, std::vector<int32_t>> releasedAt;
    for (int call = 1; call <= 25; ++call) {
        const size_t before = round.powerupBonuses.size();
        round.ballsHolder->NextBall();
        if (round.powerupBonuses.size() > before) releasedAt[call].push_back(round.powerupBonuses.back());
        if (call <= 21) {
            EXPECT_TRUE(meter.powerupsAreaGO->activeSelf()) << "call " << call;
            EXPECT_FALSE(meter.ballsAreaGO->activeSelf());
            EXPECT_EQ(LitSegments(), (call - 1) % 7 + 1) << "call " << call;
        } else {
            EXPECT_TRUE(meter.ballsAreaGO->activeSelf()) << "call " << call;
            EXPECT_FALSE(meter.powerupsAreaGO->activeSelf());
            EXPECT_EQ(meter.numBallsRemainingText->text, std::to_string(30 - call));
        }
    }
    EXPECT_EQ(releasedAt, (std::map<int, std::vector<int32_t>>{{7, {4}}, {14, {0}}, {21, {2}}}));
}

// After the seventh call and the extra ball the counts are 31 started and 24 remaining, still 7
// apart. Raising just one of them would change that difference, and with it the number of calls
// the round appears to have made.
TEST_F(MeterTest, ExtraBallDoesNotShiftLaterReleases) {
    Start(30, {2, 3});
    std::vector<int> releases;
    // Running on to call 16 leaves room for a release that comes a call or two late, or for an
    // unwanted third one, to show up in the list.
    for (int call = 1; call <= 16; ++call) {
        const size_t before = round.powerupBonuses.size();
        round.ballsHolder->NextBall();
        if (round.powerupBonuses.size() > before) {
            releases.push_back(call);
            // The round applies an extra ball by raising both counts.
            round.numBallsStartedWith += 1;
            round.numBallsRemaining += 1;
        }
    }
    EXPECT_EQ(releases, (std::vector<int>{7, 14}));
}

// The text must already leave out the ball being called: 45 at the start, 44 once the first call
// is made.
TEST_F(MeterTest, WithoutPowerupsTheFirstCallShowsTheBallsLeft) {
    Start(45, {});
    round.ballsHolder->NextBall();
    EXPECT_TRUE(round.powerupHolder->ballsAreaGO->activeSelf());
    EXPECT_EQ(round.powerupHolder->numBallsRemainingText->text, "44");
    EXPECT_TRUE(round.powerupBonuses.empty());
}

// Moves one meter through the phases by setting the round's state by hand. A change of state shows
// only after UpdateFromController(), so that call follows each change before the areas are
// checked.
TEST_F(MeterTest, EndPhaseShowsGameOverSecondsAndATapEndsTheRound) {
    Start(10, {1});
    BingoPowerupHolder& meter = *round.powerupHolder;
    meter.OnTap();
    EXPECT_EQ(round.goalState, 0) << "a tap in play does nothing";

    // The countdown belongs to neither play nor the end phase, so all three areas have to be
    // hidden at once.
    round.state = BingoRoundBase::State::Countdown;
    meter.UpdateFromController();
    EXPECT_FALSE(meter.ballsAreaGO->activeSelf() || meter.powerupsAreaGO->activeSelf() ||
                 meter.levelOverAreaGO->activeSelf());

    round.state = BingoRoundBase::State::EndOfLevel;
    // A half second left over is dropped from the text: 2.5 reads as 2, not 3.
    round.levelEndTimer = 2.5f;
    meter.UpdateFromController();
    EXPECT_TRUE(meter.levelOverAreaGO->activeSelf());
    EXPECT_EQ(meter.levelOverText->text, BingoPowerupHolder::GameOverText(2));
    // With a start position of 0, rfind can match only at the very beginning, so this is a "does
    // not start with" check. A raw text key left in place of its translation would fail it.
    EXPECT_NE(meter.levelOverText->text.rfind("loctxt", 0), 0u) << "translated";
    meter.AdvanceTime();
    EXPECT_TRUE(meter.levelOverAreaGO->activeSelf()) << "no charging in the end phase";
    meter.OnTap();
    EXPECT_EQ(round.goalState, 1);
    // A goal state that has already moved on must survive another tap; writing 1 over the 10 would
    // set it back.
    round.goalState = 10;
    meter.OnTap();
    EXPECT_EQ(round.goalState, 10);
}

// A newly lit segment starts fully transparent. The check after 10 frames has wide bounds because
// it only needs to catch the fade partway; after 22 frames the fade is over and alpha must rest at
// exactly 1, not run past it.
TEST_F(MeterTest, SegmentsFadeInAThirdOfASecond) {
    Start(30, {0});
    round.ballsHolder->NextBall();
    PowerupHolderSegment& seg = *round.powerupHolder->segmentSprites[0];
    EXPECT_FLOAT_EQ(seg.alpha, 0.f);
    engine().runFrames(10);
    EXPECT_GT(seg.alpha, 0.3f);
    EXPECT_LT(seg.alpha, 0.8f);
    engine().runFrames(12);
    EXPECT_FLOAT_EQ(seg.alpha, 1.f);
    // The fade has to reach the sprite's own colour too, since seg.alpha alone is just the
    // segment's record of it.
    EXPECT_FLOAT_EQ(seg.sr->color.a, 1.f);
}

class BoardTest : public RoundPiecesTest {
protected:
    // Local positions are relative to the parent object, so the expected values need no account of
    // where the board itself stands. The index is zero-based: index 0 is number 1.
    static core::Vec2 Pos(const AllNumbersBox& box, int index) {
        return box.items[static_cast<size_t>(index)]->gameObject().localPosition();
    }
};

// Each group holds 15 numbers in a row of eight and a row of seven. Groups 0, 2 and 4 put the
// eight first, group 1 puts the seven first, and the shift goes with the row of seven wherever it
// stands.
TEST_F(BoardTest, ModeZeroAlternatesTheLongRowFromGroupToGroup) {
    AllNumbersBox& box = AddBoard(0);
    box.InitFromController();
    ASSERT_EQ(box.items.size(), 75u);
    const float dx = box.itemSpacing.x, dy = box.itemSpacing.y;
    struct Row {
        int first, count, group, row;
        bool shifted;
    };
    // For example, index 22 is the first of group 1's second row: 15 + 7 = 22. It is unshifted, so
    // x is one gridSpacing.x and y is one gridSpacing.y less one itemSpacing.y.
    const Row rows[] = {{0, 8, 0, 0, false}, {8, 7, 0, 1, true},  {15, 7, 1, 0, true},
                        {22, 8, 1, 1, false}, {30, 8, 2, 0, false}, {68, 7, 4, 1, true}};
    for (const Row& r : rows) {
        for (int k = 0; k < r.count; ++k) {
            const core::Vec2 p = Pos(box, r.first + k);
            const float x = dx * k + box.gridSpacing.x * r.group + (r.shifted ? box.secondLineXOffset : 0.f);
            const float y = box.gridSpacing.y * r.group - dy * r.row;
            EXPECT_FLOAT_EQ(p.x, x) << "number " << r.first + k + 1;
            EXPECT_FLOAT_EQ(p.y, y) << "number " << r.first + k + 1;
        }
    }
    for (int i = 0; i < 75; ++i) EXPECT_EQ(box.items[static_cast<size_t>(i)]->numberIndex, i);
}

// Index 37 shows the arithmetic: group 37 / 15 = 2, row 7 / 5 = 1, column 37 % 5 = 2, so it sits
// two items and two groups along, plus the middle row's offset.
TEST_F(BoardTest, ModeOneHasThreeRowsOfFiveWithTheMiddleShifted) {
    AllNumbersBox& box = AddBoard(1);
    box.InitFromController();
    ASSERT_EQ(box.items.size(), 75u);
    for (int n = 0; n < 75; ++n) {
        const int group = n / 15, row = (n % 15) / 5, k = n % 5;
        const core::Vec2 p = Pos(box, n);
        EXPECT_FLOAT_EQ(p.x, box.itemSpacing.x * k + box.gridSpacing.x * group +
                                 (row == 1 ? box.secondLineXOffset : 0.f));
        EXPECT_FLOAT_EQ(p.y, box.gridSpacing.y * group - box.itemSpacing.y * row);
    }
    EXPECT_FLOAT_EQ(box.items[0]->gameObject().localScale().x, box.boxItemScale);
}

TEST_F(BoardTest, FewerNumbersLeaveTheLastPositionsEmptyAndRebuildsReplaceItems) {
    AllNumbersBox& box = AddBoard(0);
    box.maxNumbers = 20;
    box.InitFromController();
    EXPECT_EQ(box.items.size(), 20u);
    // Lit before the rebuild so that an old item carried over into the new list would be noticed.
    box.SetItemChecked(3);
    box.maxNumbers = 75;
    box.InitFromController();
    EXPECT_EQ(box.items.size(), 75u);
    EXPECT_FALSE(box.items[3]->isChecked) << "a new round starts unlit";
    // The list is right as soon as the rebuild returns, but the holder's children are counted
    // after a frame has run. A count of 95 there would mean the first 20 items were still
    // attached.
    engine().runFrames(1);
    EXPECT_EQ(box.itemsHolderGO->childCount(), 75u) << "the old items are gone";
}

// The free centre is daubed before any ball is called, so the board must follow the calls and not
// the daubs.
TEST_F(BoardTest, FreeDaubDoesNotLightTheBoardButItsCallDoes) {
    AllNumbersBox& box = AddBoard(0);
    box.InitFromController();
    AddBallsHolder().InitFromController();
    BingoCard& card = AddCard();
    LayOutCards(17);
    BingoCardNumber& centre = *card.GetCentreNumber();
    centre.SetDaubed(true, true, true);
    ASSERT_EQ(round.daubs.size(), 1u);
    EXPECT_TRUE(round.daubs[0].isFreeNumber);
    for (const AllNumbersBoxItem* item : box.items) EXPECT_FALSE(item->isChecked);

    round.state = BingoRoundBase::State::InPlay;
    // The loop below ends only when the centre's number is called, so the round gets a ball for
    // each of the 75 numbers.
    round.numBallsStartedWith = round.numBallsRemaining = 75;
    BingoBallsHolder& holder = *round.ballsHolder;
    while (!holder.IsInRack(centre.cardNumberIndex)) holder.NextBall();
    EXPECT_TRUE(box.items[static_cast<size_t>(centre.cardNumberIndex)]->isChecked);
    EXPECT_TRUE(box.items[static_cast<size_t>(centre.cardNumberIndex)]->enabledGO->activeSelf());
    EXPECT_FALSE(box.items[static_cast<size_t>(centre.cardNumberIndex)]->disabledGO->activeSelf());
    // One lit item per ball in the rack: neither the free daub nor anything else may have lit an
    // extra number.
    int lit = 0;
    for (const AllNumbersBoxItem* item : box.items) lit += item->isChecked ? 1 : 0;
    EXPECT_EQ(lit, static_cast<int>(holder.ballsInRack.size()));
}

}  // namespace
// The seconds take each language's own unit and place, not an English "s".
TEST(GameOverText, PlacesTheSecondsAsEachLanguageWritesThem) {
    // The language is global state shared with other tests. The loop uses EXPECT, which carries on
    // after a failure, so the restoring call at the end is still reached.
    const Localization_Language saved = GameVars::GetCurrentLanguage();
    const std::pair<Localization_Language, const char*> cases[] = {
        {Localization_Language::English, "Game over in 3s"},
        {Localization_Language::German, "Spielende in 3 s"},
        {Localization_Language::Russian, "Конец игры через 3 с"},
        {Localization_Language::Hungarian, "Játék vége 3 mp múlva"},
        {Localization_Language::Korean, "게임 종료까지 3초"},
    };
    for (auto [language, expected] : cases) {
        GameVars::SetCurrentLanguage(language);
        EXPECT_EQ(BingoPowerupHolder::GameOverText(3), expected);
    }
    GameVars::SetCurrentLanguage(saved);
}

}  // namespace roundtest
