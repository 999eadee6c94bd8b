// The daily wheel: which segment the pointer reads, the prize table's checks,
// what each prize kind pays into the saved record, a whole seeded spin, the
// UTC-day rule around midnight and with a clock set back, and leaving.
#include <gtest/gtest.h>

#include <set>

#include "core/ui/Text.h"
#include "screens/UI_WheelOfFortune.h"
#include "screens/WheelPrizeTable.h"
#include "screens_fixture.h"

namespace {
using screentest::ScreenTest;
using RT = WheelPrizeTable::RewardType;

TEST(WheelSegment, PointerReadsTheSegmentCentredUnderIt) {
    // Each segment spans 30 degrees centred on a multiple of 30, and the upper edge belongs to the
    // next one: 14.9 is still 0, 15 is 1. Other angles wrap first: -15 is 345, so 0; -15.1 is
    // 344.9, so 11; -420 is 300, so 10; 3615 is 15, so 1.
    const struct {
        float angle;
        int segment;
    } cases[] = {{0, 0}, {14.9f, 0}, {15, 1}, {44.9f, 1}, {344.9f, 11}, {345, 0}, {359.9f, 0},
                 {360 + 30, 1}, {-15, 0}, {-15.1f, 11}, {-360 - 60, 10}, {3600 + 15, 1}};
    for (auto c : cases) EXPECT_EQ(UI_WheelOfFortune::SegmentAt(c.angle), c.segment) << c.angle;
}

// Builds table text by repeating one segment. The default segment is valid, so a case that changes
// only the count fails for the count alone; 0 gives an empty list.
std::string TableWith(int segments, const std::string& segment = R"({"kind": 0, "amount": 10})") {
    std::string s = R"({"segments": [)";
    for (int i = 0; i < segments; ++i) s += (i ? "," : "") + segment;
    return s + "]}";
}

TEST(WheelPrizeTableParse, RefusesWhatTheWheelCannotShow) {
    const struct {
        std::string text;
        const char* why;  // part of the error; empty: accepted
    } cases[] = {
        {TableWith(12), ""},
        {TableWith(11), "has 11 segments, the wheel needs 12"},
        {TableWith(13), "has 13 segments"},
        {TableWith(0), "has 0 segments"},
        {"[1, 2]", "not a JSON object"},
        {"{oops", "not a JSON object"},
        {R"({"segs": []})", "no \"segments\" list"},
        {TableWith(12, R"({"kind": 3, "amount": 10})"), "kind 3 is not"},
        {TableWith(12, R"({"kind": 0, "amount": 0})"), "amount 0 is not"},
        {TableWith(12, R"({"kind": 0, "amount": -5})"), "amount -5"},
        {TableWith(12, R"({"kind": "coins", "amount": 5})"), "integer \"kind\""},
        {TableWith(12, R"({"kind": 1, "amount": 5, "color": "red"})"), "colour is not"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto t = WheelPrizeTable::Parse(c.text, error);
        if (std::string(c.why).empty()) {
            EXPECT_TRUE(t.has_value()) << error;
        } else {
            EXPECT_FALSE(t.has_value()) << c.text;
            // Matches only a part of the message, so the wording around it may change. Checking
            // the reason also proves that the text was refused for the intended fault.
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

TEST(WheelPrizeTableParse, TheGamesTableHasTwelvePrizesWorthAFewRounds) {
    const auto& t = WheelPrizeTable::GetAsset();
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(t->segments.size(), 12u);
    for (const auto& s : t->segments) {
        if (s.kind == RT::Cash) {
            EXPECT_GE(s.amount, 30);
            EXPECT_LE(s.amount, 150);
        }
    }
    for (const auto& pic : t->typeSprites) EXPECT_FALSE(pic.empty());
}

// The prize table is a static asset that outlives a test, so a test may replace or remove it and
// TearDown puts the game's own back.
class WheelScreen : public ScreenTest {
protected:
    // The next screen is set before loading, so leaving the wheel leads to the probe screen. The
    // returned reference is valid only until the scene is unloaded.
    UI_WheelOfFortune& OpenWheel() {
        UI_WheelOfFortune::nextScreenName = screentest::kNext;
        Open(SceneNames::kWheelOfFortune);
        auto* w = Find<UI_WheelOfFortune>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Stops the wheel with `segment` under the pointer, without a spin.
    static void StopOn(UI_WheelOfFortune& w, int segment) {
        // Three degrees past the segment's centre, well inside its edges: segment 4 gives 123,
        // between 105 and 135.
        w.angle = 30.f * static_cast<float>(segment) + 3.f;
        w.state = 2;
        // Below minVel in state 2, the wheel comes to rest on the next frame, goes to state 3 and
        // pays the prize.
        w.vel = w.minVel * 0.5f;
        Frames(1);
    }
    void TearDown() override {
        WheelPrizeTable::SetAsset(std::nullopt);
        ResetTable();
        ScreenTest::TearDown();
    }
    static void ResetTable() {
        std::string error;
        // Parse's result is passed on as it is, so a text it refuses would leave no table, just as
        // SetAsset(std::nullopt) does.
        WheelPrizeTable::SetAsset(WheelPrizeTable::Parse(*core::files::loadResourceText("WheelOfFortune"), error));
    }
    // Copies the current table and swaps only the segments, so the sprites stay. A table must be
    // loaded. Parse is not involved, so its checks do not apply to these segments.
    static void UseTable(std::vector<WheelPrizeTable::Segment> segs) {
        WheelPrizeTable t = *WheelPrizeTable::GetAsset();
        t.segments = std::move(segs);
        WheelPrizeTable::SetAsset(t);
    }
};

TEST_F(WheelScreen, EachPrizeKindPaysIntoTheSavedRecord) {
    // Bingos go to two slots picked by the land: land 0 pays slots 0 and 1, land 1 pays slots 2
    // and 3. Each of the two gets the full amount. Cash starts at 100 after a reset.
    const struct {
        RT kind;
        int amount;
        int land;
        int cash, treasures, bingos0, bingos1, bingos2, bingos3;
    } cases[] = {
        {RT::Cash, 75, 0, 100 + 75, 0, 0, 0, 0, 0},
        {RT::Treasure, 2, 0, 100, 2, 0, 0, 0, 0},
        {RT::Bingo, 5, 0, 100, 0, 5, 5, 0, 0},
        {RT::Bingo, 5, 1, 100, 0, 0, 0, 5, 5},
    };
    for (const auto& c : cases) {
        GameVars::DoReset();
        save().questSetIndex = c.land;
        // The other eleven segments pay 1 coin, so reading a wrong one shows up as 101 cash in the
        // record.
        std::vector<WheelPrizeTable::Segment> segs(12, {RT::Cash, 1, core::Color::white()});
        segs[4] = {c.kind, c.amount, core::Color::white()};
        UseTable(segs);
        auto& w = OpenWheel();
        StopOn(w, 4);
        ASSERT_EQ(w.state, 3);
        EXPECT_EQ(w.currentSegment, 4);
        EXPECT_EQ(w.popupAmtText->text, "x" + std::to_string(c.amount));
        EXPECT_TRUE(w.popupGO->activeSelf());
        // Read from the file while the wheel is still open, which proves that the payout is saved
        // on stopping and not only on leaving.
        const SaveState_GameVars file = SavedRecord();
        EXPECT_EQ(file.cash, c.cash);
        EXPECT_EQ(file.numTreasureOwned, c.treasures);
        EXPECT_EQ(file.slots[0].numBingos, c.bingos0);
        EXPECT_EQ(file.slots[1].numBingos, c.bingos1);
        EXPECT_EQ(file.slots[2].numBingos, c.bingos2);
        EXPECT_EQ(file.slots[3].numBingos, c.bingos3);
        // Each round needs a newly loaded wheel, since this one is already in state 3. The
        // reference w is dead after this.
        engine_->scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(WheelScreen, SeededSpinPaysTheSegmentUnderThePointer) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        GameVars::DoReset();
        auto& w = OpenWheel();
        const int cashBefore = GameVars::GetCash();
        const int ticksIdle = w.numTicksPlayed;
        // Seeded after the screen is up and right before the tap, so random draws made while
        // opening cannot shift the spin.
        ZvRandom::SetSeed(seed);
        ASSERT_TRUE(Tap("buttonSpin"));
        EXPECT_EQ(w.state, 1);
        EXPECT_FALSE(w.buttonSpin->gameObject().activeSelf());
        // Taps on the back arrow while it turns change nothing.
        Frames(30);
        w.buttonBack->press();
        EXPECT_EQ(ActiveName(), SceneNames::kWheelOfFortune);
        // Gives up after 3600 frames, a minute of game time, so a wheel that never rests fails the
        // next check instead of hanging.
        FramesUntil([&] { return w.state == 3; });
        ASSERT_EQ(w.state, 3);
        // Worked out again from the resting angle, so the paid segment is compared with what the
        // player sees.
        const int seg = UI_WheelOfFortune::SegmentAt(w.angle);
        EXPECT_EQ(w.currentSegment, seg);
        EXPECT_EQ(ticksIdle, 0) << "no tick while idling";
        // A full-speed spin passes many pegs: several turns' worth of ticks.
        EXPECT_GT(w.numTicksPlayed, 36);
        const auto& prize = WheelPrizeTable::GetAsset()->segments[static_cast<size_t>(seg)];
        const SaveState_GameVars file = SavedRecord();
        // The reset record has no treasures or bingos, so those are compared with the plain
        // amount, while cash is added to the starting sum. Kinds other than the one won must stay
        // unchanged.
        EXPECT_EQ(file.cash, cashBefore + (prize.kind == RT::Cash ? prize.amount : 0)) << seed;
        EXPECT_EQ(file.numTreasureOwned, prize.kind == RT::Treasure ? prize.amount : 0) << seed;
        EXPECT_EQ(file.slots[0].numBingos, prize.kind == RT::Bingo ? prize.amount : 0) << seed;
        EXPECT_TRUE(w.buttonQuit->gameObject().activeSelf());
        EXPECT_FALSE(w.buttonSpin->gameObject().activeSelf());
        engine_->scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(WheelScreen, SpinLandsOnDifferentSegmentsForDifferentSeeds) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        GameVars::DoReset();
        auto& w = OpenWheel();
        ZvRandom::SetSeed(seed);
        // Called directly, as the tap itself is not under test here.
        w.SpinPressed();
        FramesUntil([&] { return w.state == 3; });
        seen.insert(w.currentSegment);
        engine_->scenes().unloadAll();
        Frames(1);
    }
    // Twelve seeds may well repeat a segment, so the bar is low; a spin that ignored the random
    // numbers would give a single one.
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(WheelScreen, QuitSavesAndOpensTheNextScreen) {
    auto& w = OpenWheel();
    EXPECT_FALSE(w.unavailableText->gameObject().activeInHierarchy());
    EXPECT_FALSE(w.buttonQuit->gameObject().activeSelf());
    w.SpinPressed();
    FramesUntil([&] { return w.state == 3; });
    ASSERT_TRUE(Tap("buttonQuit"));
    // The same number of frames that Open allows for a screen to come up.
    Frames(40);
    EXPECT_EQ(ActiveName(), screentest::kNext);
}

TEST_F(WheelScreen, VideoResultShowsOrRemovesTheSpin) {
    auto& w = OpenWheel();
    EXPECT_FALSE(w.buttonVideo->gameObject().activeSelf());
    w.SpinPressed();
    FramesUntil([&] { return w.state == 3; });
    // A success gives the spin button back and returns the wheel to state 0, ready for another
    // turn.
    w.SuccessOrFailCallback(true, "");
    EXPECT_TRUE(w.buttonSpin->gameObject().activeSelf());
    EXPECT_EQ(w.state, 0);
    // A failure removes the button for good: the pointer is null at once, and after one more frame
    // the object can no longer be found in the scene.
    w.SuccessOrFailCallback(false, "");
    EXPECT_EQ(w.buttonSpin, nullptr);
    Frames(1);
    EXPECT_EQ(Object("buttonSpin"), nullptr);
}

TEST_F(WheelScreen, RefusedTableLetsThePlayerGoOnWithNothingLost) {
    // Removed before opening, because the screen sets tableLoaded and chooses its buttons while
    // coming up.
    WheelPrizeTable::SetAsset(std::nullopt);
    const int cash = GameVars::GetCash();
    auto& w = OpenWheel();
    EXPECT_FALSE(w.tableLoaded);
    EXPECT_FALSE(w.buttonSpin->gameObject().activeSelf());
    EXPECT_TRUE(w.unavailableText->gameObject().activeInHierarchy());
    EXPECT_FALSE(w.infoText->gameObject().activeSelf());
    // The button is hidden, but the handler must refuse too: state 0 means that no spin began.
    w.SpinPressed();
    EXPECT_EQ(w.state, 0);
    ASSERT_TRUE(Tap("buttonQuit"));
    Frames(40);
    EXPECT_EQ(ActiveName(), screentest::kNext);
    EXPECT_EQ(GameVars::GetCash(), cash);
}

// The day rule across real opening and saving: the wheel is opened at
// `opened`, left (which saves), and the game started again at `later`.
TEST_F(WheelScreen, OpensOncePerUtcDay) {
    // What counts is the UTC date, not the time passed: one second over midnight makes the wheel
    // due again, while nearly twelve hours within one day does not. An earlier date is not a new
    // day either.
    const struct {
        const char* opened;
        const char* later;
        bool dueAgain;
    } cases[] = {
        {"2026-03-10T12:00:00Z", "2026-03-10T12:00:01Z", false},
        {"2026-03-10T12:00:00Z", "2026-03-10T23:59:59Z", false},
        {"2026-03-10T12:00:00Z", "2026-03-11T00:00:00Z", true},
        {"2026-03-10T23:59:59Z", "2026-03-11T00:00:00Z", true},
        {"2026-03-10T00:00:00Z", "2026-03-10T23:59:59Z", false},
        {"2026-03-10T12:00:00Z", "2026-03-09T12:00:00Z", false},  // clock set back a day
        {"2026-12-31T23:59:59Z", "2027-01-01T00:00:00Z", true},
    };
    for (const auto& c : cases) {
        GameVars::DoReset();
        SetClock(c.opened);
        EXPECT_TRUE(GameVars::bingo.IsDailyBingoNumberAvailable()) << "new player, " << c.opened;
        auto& w = OpenWheel();
        // Leaving without a spin still uses up the day.
        w.QuitPressed();
        // Lets the wheel close while the opening time is still set; the clock moves only
        // afterwards.
        Frames(40);
        SetClock(c.later);
        // Clears the live record before loading, as a new start would, so the answer rests on what
        // was saved.
        GameVars::DoReset();
        GameVars::LoadLocal();
        EXPECT_EQ(GameVars::bingo.IsDailyBingoNumberAvailable(), c.dueAgain) << c.opened << " -> " << c.later;
        engine_->scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(WheelScreen, ClockSetBackNeverBuysASecondSpinOnTheRealDay) {
    SetClock("2026-03-10T12:00:00Z");
    OpenWheel().QuitPressed();
    Frames(40);
    // A developer (or a player) opens the wheel with the clock a day back...
    SetClock("2026-03-09T12:00:00Z");
    // The file now already holds the 10th. Opening on the 9th must not replace it with the earlier
    // day, or the 10th would look unused below.
    OpenWheel().QuitPressed();
    Frames(40);
    // ... and the real day still counts as used.
    SetClock("2026-03-10T18:00:00Z");
    GameVars::DoReset();
    GameVars::LoadLocal();
    EXPECT_FALSE(GameVars::bingo.IsDailyBingoNumberAvailable());
    SetClock("2026-03-11T00:00:00Z");
    // The same loaded record with only the clock moved on, so the answer follows the current time
    // and the wheel is not locked for longer than the real day.
    EXPECT_TRUE(GameVars::bingo.IsDailyBingoNumberAvailable());
}

}  // namespace
