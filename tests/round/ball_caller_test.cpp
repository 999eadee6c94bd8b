// The ball caller driven through its controller calls: the bag, thinning,
// the call rhythm, the rack's animations and the end of play.
#include <algorithm>
#include <set>

#include "round_fixture.h"

namespace roundtest {
namespace {

class BallCallerTest : public RoundPiecesTest {
protected:
    // The round's ball count is separate from the bag: Start(3) allows three calls while the
    // holder still fills its bag with 75. The state is set to InPlay here because the stepped
    // calls stop outside it.
    BingoBallsHolder& Start(int32_t balls, float interval = 3.5f) {
        GlobalDatabase::GetAsset().bingoGlobalDatabase.TimeForNextBall = interval;
        BingoBallsHolder& holder = AddBallsHolder();
        holder.InitFromController();
        round.state = BingoRoundBase::State::InPlay;
        round.numBallsStartedWith = round.numBallsRemaining = balls;
        return holder;
    }
    static std::vector<int32_t> BagOrder(const BingoBallsHolder& h) {
        std::vector<int32_t> out;
        for (const BingoBall* b : h.ballsInBag) out.push_back(b->ballNumberIndex);
        return out;
    }
};

TEST_F(BallCallerTest, BagHoldsEveryBallOnceInAShuffledOrder) {
    BingoBallsHolder& holder = Start(30);
    const std::vector<int32_t> bag = BagOrder(holder);
    ASSERT_EQ(bag.size(), 75u);
    EXPECT_EQ(std::set<int32_t>(bag.begin(), bag.end()).size(), 75u);
    std::vector<int32_t> sorted = bag;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(bag, sorted);
    for (const BingoBall* b : holder.balls) EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(BallCallerTest, ThinningRemovesOnlyOffBoardBallsFromTheFrontOfTheBag) {
    struct Case {
        int32_t removed;
        bool luckyCharm;
        std::vector<int32_t> gone;  // the balls taken out, in bag order (fixed seeds)
    };
    const Case cases[] = {
        {10, false, {34, 26, 38, 18, 62, 35, 5, 48, 73, 57}},
        {0, false, {}},
        // More than the balls off the board: every one of them (75 - 44 on two cards).
        {75, false, {7, 37, 60, 34, 9, 43, 22, 52, 61, 19, 67, 62, 5, 38, 58, 25,
                     21, 48, 57, 8, 30, 0, 63, 46, 26, 35, 73, 36, 56, 18, 2}},
        {4, true, {62, 38, 9, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("removed " + std::to_string(c.removed) + (c.luckyCharm ? " with a lucky charm" : ""));
        // The setting that should be ignored is 99, more than the balls off the cards. In the rows
        // that remove few or none, reading the wrong one would take out all of those balls.
        settings().BallsRemoved = c.luckyCharm ? 99 : c.removed;
        settings().BallsRemoved_LuckyCharm = c.luckyCharm ? c.removed : 99;
        GameVars::bingo.saveState.numLuckyCharmsOwned = c.luckyCharm ? 1 : 0;
        // Each case adds its own two cards; without the clear the second case would have four, and
        // fewer balls would be off the board.
        round.bingoCards.clear();
        AddCard();
        AddCard();
        BingoBallsHolder& holder = Start(30);
        LayOutCards(55);
        const std::vector<int32_t> on = holder.GetAllNumbersOnCards();
        const std::vector<int32_t> before = BagOrder(holder);
        // Needs the cards laid out first, since the numbers on them decide which balls must stay.
        // The card seed is the same in each case but the bag order is not: 34 is the first out in
        // the first case and the fourth in the third.
        holder.RemoveInitialBallsFromBag();
        const std::vector<int32_t> after = BagOrder(holder);

        std::vector<int32_t> gone, kept;
        for (int32_t n : before)
            (std::find(after.begin(), after.end(), n) == after.end() ? gone : kept).push_back(n);
        EXPECT_EQ(gone, c.gone);
        EXPECT_EQ(after, kept) << "the rest keep their order";
        for (int32_t n : on) EXPECT_NE(std::find(after.begin(), after.end(), n), after.end()) << n;
    }
}

TEST_F(BallCallerTest, FirstBallInTheFirstStepThenOnePerIntervalAtTheCallSpeed) {
    struct Case {
        int32_t speed;
        float interval;
    };
    // Index 1 is the plain interval of 3.5 seconds, and each index above or below it takes off or
    // adds one second, so 3 gives 1.5 and -1 gives 5.5.
    for (const Case& c : {Case{-1, 5.5f}, Case{0, 4.5f}, Case{1, 3.5f}, Case{2, 2.5f}, Case{3, 1.5f}}) {
        GameVars::bingo.saveState.currentCallSpeedIndex = c.speed;
        round.ballsCalled.clear();
        BingoBallsHolder& holder = Start(40);
        EXPECT_FLOAT_EQ(holder.GetTimeForNextBall(), c.interval);
        Step();
        EXPECT_EQ(round.ballsCalled.size(), 1u);
        // Rounding guards against a float quotient just under the whole number. For 3.5 seconds it
        // is 175 steps: after the first call, 174 steps must stay silent and the 175th must call.
        const int steps = static_cast<int>(std::lround(c.interval / 0.02f));
        for (int i = 0; i < steps - 1; ++i) Step();
        EXPECT_EQ(round.ballsCalled.size(), 1u) << "speed " << c.speed;
        Step();
        EXPECT_EQ(round.ballsCalled.size(), 2u) << "speed " << c.speed;
    }
    round.useAutoPlay = true;
    EXPECT_FLOAT_EQ(round.ballsHolder->GetTimeForNextBall(), 0.f);
}

TEST_F(BallCallerTest, RackMovesFiveBallsAlongAndRollsTheSixthOff) {
    using S = BingoBall::InRackState;
    BingoBallsHolder& holder = Start(40);
    holder.timer = 100.f;  // calls come only from here
    // Seven balls settle, then an eighth is called with no step after it, so the states are read
    // just as the moves begin. The ball that was at position 5 now starts to roll off at 6, and
    // the one at 7 finished earlier.
    for (int i = 0; i < 7; ++i) {
        holder.NextBall();
        for (int k = 0; k < 30; ++k) Step(0.02f);  // long enough for every move
    }
    holder.NextBall();
    ASSERT_EQ(holder.ballsInRack.size(), 8u);
    const std::vector<S> want = {S::Appearing, S::Moving, S::Moving, S::Moving,
                                 S::Moving,    S::Moving, S::MovingOff, S::MovedOff};
    for (size_t j = 0; j < want.size(); ++j) {
        EXPECT_EQ(holder.ballsInRack[j]->inRackState, want[j]) << "rack position " << j;
        EXPECT_EQ(holder.ballsInRack[j]->inRackIndex, static_cast<int32_t>(j));
    }
    for (int k = 0; k < 30; ++k) Step(0.02f);
    const core::Vec2 marker = holder.inRackMarker->worldPosition();
    // The newest ball stays large at the marker; the tray's slots start a
    // gap further on and keep the rack size.
    EXPECT_NEAR(holder.ballsInRack[0]->pos.x, marker.x, 0.01f);
    EXPECT_NEAR(holder.ballsInRack[0]->scale, holder.newBallScale, 0.01f);
    for (size_t j = 1; j < 6; ++j) {
        // Position 1 sits firstSlotOffset from the marker and position 5 four times inRackOffset
        // further, because position 0 is the large ball outside the tray.
        const float slot = holder.firstSlotOffset + holder.inRackOffset * static_cast<float>(j - 1);
        EXPECT_NEAR(holder.ballsInRack[j]->pos.x, marker.x + slot, 0.01f) << j;
        EXPECT_NEAR(holder.ballsInRack[j]->scale, holder.inRackScale, 0.01f) << j;
    }
    EXPECT_GT(holder.newBallScale, holder.inRackScale) << "the current call is the biggest";
    EXPECT_EQ(holder.ballsInRack[6]->inRackState, S::MovedOff);
    EXPECT_FALSE(holder.ballsInRack[6]->innerGO->activeSelf());
    EXPECT_TRUE(holder.IsInRack(holder.ballsInRack[7]->ballNumberIndex)) << "rolled off, still called";
}

TEST_F(BallCallerTest, LastCallStartsTheEndPhaseInTheSameStep) {
    BingoBallsHolder& holder = Start(3, 0.1f);
    // With five steps per interval the calls fall in steps 1, 6 and 11, so the state is read
    // straight after the last call.
    for (int i = 0; i < 11; ++i) Step();
    EXPECT_EQ(round.ballsCalled.size(), 3u);
    EXPECT_EQ(round.numBallsRemaining, 0);
    EXPECT_EQ(round.state, BingoRoundBase::State::EndOfLevel);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(round.ballsCalled.size(), 3u) << "no calls outside play";
    EXPECT_EQ(holder.ballsInBag.size(), 72u);
}

TEST_F(BallCallerTest, EmptyBagEndsPlayWhileBallsRemain) {
    // One card covers 25 numbers and leaves 50 balls off the board, so asking for 60 stops at 50.
    // The 25 left are fewer than the 40 the round may call, which leaves 15 in its count.
    settings().BallsRemoved = 60;
    AddCard();
    BingoBallsHolder& holder = Start(40, 0.1f);
    LayOutCards(3);
    holder.RemoveInitialBallsFromBag();
    ASSERT_EQ(holder.ballsInBag.size(), 25u) << "only the card's numbers are left";
    // The cap ends the loop if play never does; 25 calls take 121 steps at five steps an interval.
    for (int i = 0; i < 200 && round.state == BingoRoundBase::State::InPlay; ++i) Step();
    EXPECT_EQ(round.ballsCalled.size(), 25u);
    EXPECT_EQ(round.numBallsRemaining, 15);
    EXPECT_EQ(round.state, BingoRoundBase::State::EndOfLevel);
}

TEST_F(BallCallerTest, BallsShowTheirNumberLetterAndColumnTint) {
    BingoBallsHolder& holder = Start(10);
    const auto& tints = GlobalDatabase::GetAsset().bingoGlobalDatabase.numberBallBackTints;
    // These sit mostly at column edges: 14 is the last B and 15 the first I, while 44 is the last
    // N and shows 45.
    for (int32_t idx : {0, 14, 15, 44, 74}) {
        const BingoBall& b = *holder.balls[static_cast<size_t>(idx)];
        EXPECT_EQ(b.ballNumberIndex, idx);
        EXPECT_EQ(b.numberText_SPR->text, std::to_string(idx + 1));
        EXPECT_EQ(b.letterSPR->text, std::string(1, "BINGO"[idx / 15]));
        if (static_cast<size_t>(idx / 15) < tints.size()) {
            EXPECT_FLOAT_EQ(b.ballSprite->color.r, tints[static_cast<size_t>(idx / 15)].r);
        }
    }
}

}  // namespace
}  // namespace roundtest
