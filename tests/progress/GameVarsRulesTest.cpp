// Progression rules: unlock series, lands, balls, daubers, the daily wheel,
// content folders, the powerup pool, statistics and game completion.
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "core/Log.h"
#include "progress/GlobalStat.h"

namespace {

using Rules = ProgressTest;

// Builds settings from the three numbers of a cost series: the cost of the first step, how much
// the step grows, and how much that growth itself grows. The other fields keep their defaults.
GameplaySettings series(float v, float a, float a1) {
    GameplaySettings s;
    s.LevelBingos_Vel = v;
    s.LevelBingos_Acc = a;
    s.LevelBingos_Acc1 = a1;
    return s;
}

TEST_F(Rules, UnlockCostsFollowTheSeries) {
    struct Case {
        float v, a, a1;
        int level, cost;
    };
    // The cost of a level is the sum of the steps up to it. With 2, 1, 0 the steps are 2, 3, 4,
    // giving 2, 5 and 9 for levels 1 to 3. Level 0 and negative levels are free.
    const Case cases[] = {
        {2, 1, 0, 0, 0},  {2, 1, 0, -3, 0}, {2, 1, 0, 1, 2}, {2, 1, 0, 2, 5}, {2, 1, 0, 3, 9},
        {1, 1, 1, 4, 14},  // 1 + 2 + 4 + 7
        {0.5f, 0, 0, 3, 1},  // 1.5 truncates toward zero
        {0.1f, 0, 0, 10, 1},  // the float sum of ten 0.1s is 1.0000001 -> 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameVars_Bingo::BingosToUnlockLevel(series(c.v, c.a, c.a1), c.level), c.cost)
            << "v=" << c.v << " a=" << c.a << " a1=" << c.a1 << " level " << c.level;
    }
    // Quest path 0 reads settings_2cards, so level 3 costs 2 + 3 + 4 = 9.
    GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards = series(2, 1, 0);
    GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_4cards = series(3, 0, 0);
    EXPECT_EQ(GameVars::bingo.GetBingosToUnlockLevel(3), 9);
    state().questPathIndex = 1;  // the other quest path has its own series
    // Path 1 reads settings_4cards, where the step stays at 3, so 3 + 3 + 3 is also 9.
    EXPECT_EQ(GameVars::bingo.GetBingosToUnlockLevel(3), 9);
    state().questPathIndex = 7;  // counts as path 1
    GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_4cards = series(4, 0, 0);
    // The answer follows the changed settings_4cards at once, 3 x 4 = 12, which shows that path 7
    // uses the same settings as path 1.
    EXPECT_EQ(GameVars::bingo.GetBingosToUnlockLevel(3), 12);
}

// Extreme tuning: costs past the int range stay the largest cost instead of
// wrapping to a negative one that any player has.
TEST_F(Rules, UnlockCostsSaturateAtTheIntRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        GameplaySettings s;
        int level;
        int32_t cost;
    };
    // 3e9 is past the int32 maximum of 2147483647, and converting such a float directly would be
    // undefined behaviour. The sign decides which end is used, and a sum that is not a number
    // counts as the largest cost, so the level stays locked.
    const Case cases[] = {
        {series(1e7f, 1e6f, 1e4f), 999, kMax},
        {series(3e9f, 0, 0), 1, kMax},
        {series(-3e9f, 0, 0), 1, kMin},
        {series(1e38f, 1e38f, 1e38f), 999, kMax},  // overflows to infinity
        {series(std::numeric_limits<float>::quiet_NaN(), 0, 0), 5, kMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameVars_Bingo::BingosToUnlockLevel(c.s, c.level), c.cost) << "level " << c.level;
    // With such a series only the first levels open, however many bingos.
    const GameplaySettings steep = series(1e7f, 1e6f, 1e4f);
    // One bingo less than the largest cost, so levels whose cost has saturated remain locked even
    // for this player.
    EXPECT_LT(GameVars_Bingo::HighestUnlockedLevel(steep, kMax - 1), 999);
    // Level 1 already costs the int maximum, more than 2000000000, so no level beyond 0 is open.
    EXPECT_EQ(GameVars_Bingo::HighestUnlockedLevel(series(3e9f, 0, 0), 2000000000), 0);
}

TEST_F(Rules, HighestUnlockedLevelMatchesCosts) {
    // Fractional steps, so the truncation of the sum comes into play at many levels.
    const GameplaySettings s = series(1.5f, 0.3f, 0.01f);
    GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards = s;
    for (int bingos : {-1, 0, 1, 2, 5, 17, 100, 500}) {
        GameVars::bingo.SetNumBingos(bingos);
        int expected = 0;
        // A plain count upwards that stops at the first level the bingos do not reach. The result
        // of the rule must agree with it, also for -1 and 0 bingos, where the answer is 0.
        for (int i = 1; i < 1000 && bingos >= GameVars_Bingo::BingosToUnlockLevel(s, i); ++i) expected = i;
        EXPECT_EQ(GameVars::bingo.GetHighestUnlockedLevel(), expected) << bingos;
    }
    // Having exactly the cost is enough to open the level.
    GameVars::bingo.SetNumBingos(GameVars_Bingo::BingosToUnlockLevel(s, 3));
    EXPECT_EQ(GameVars::bingo.GetHighestUnlockedLevel(), 3);
    // A series that never outgrows the bingos answers 0, as the map expects.
    EXPECT_EQ(GameVars_Bingo::HighestUnlockedLevel(series(0, 0, 0), 5), 0);
}

TEST_F(Rules, AuthoredTuningIsPlayable) {
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    for (const GameplaySettings* s : {&db.settings_2cards, &db.settings_4cards}) {
        // Level 79 is reachable and the last level's cost is finite and growing.
        const int last = GameVars_Bingo::BingosToUnlockLevel(*s, 79);
        EXPECT_GT(last, GameVars_Bingo::BingosToUnlockLevel(*s, 78));
        // With exactly the cost of level 79, that level must be the highest one open. This fails
        // if level 80 costs the same, so the series has to keep growing past the last level.
        EXPECT_EQ(GameVars_Bingo::HighestUnlockedLevel(*s, last), 79);
        // Allowance (plus the second land's ball and one extra ball per
        // powerup slot) stays inside the thinned bag.
        constexpr int kMaxExtraBalls = 3;
        // The bag starts with 75 balls and BallsRemoved thins it. If the allowance were larger
        // than what is left, a round could run out of balls to draw.
        EXPECT_LE(s->BallsPerGame + 1 + kMaxExtraBalls, 75 - s->BallsRemoved);
        EXPECT_LE(s->BallsPerGame_LuckyCharm + 1 + kMaxExtraBalls, 75 - s->BallsRemoved_LuckyCharm);
        // The price list needs at least three entries, one for each powerup slot.
        EXPECT_GE(s->powerupCosts.size(), 3u);
    }
    // A higher speed shortens the wait by one second per step. At speed 3 this leaves
    // TimeForNextBall - 2, so the tuned value must be above 2 for the wait to stay positive.
    for (int speed = -1; speed <= 3; ++speed) EXPECT_GT(db.TimeForNextBall + 1.f - speed, 0.f) << speed;
    const GlobalDatabase& all = GlobalDatabase::GetAsset();
    EXPECT_EQ(db.defaultDauberSprites.size(), 40u);
    EXPECT_TRUE(db.ballTextSprites.empty());  // ball numbers are drawn with the font
    EXPECT_EQ(db.numberBallBackTints.size(), 5u);
    EXPECT_EQ(db.callersSFX.size(), 5u);
    EXPECT_GE(db.treasureRewards.size(), 6u);
    EXPECT_EQ(all.pictureRevealSizes.size(), 20u);
    // Stops the test on a wrong size, since the loop below reads six items.
    ASSERT_EQ(all.powerupDatabase.items.size(), 6u);
    // The position of an item equals its type value, so an index into the table can stand for the
    // type. Reordering the asset would break this.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<size_t>(all.powerupDatabase.items[i].type), i);
}

TEST_F(Rules, BallsPerGameByCharmAndLand) {
    GameplaySettings& s = GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards;
    s.BallsPerGame = 30;
    s.BallsPerGame_LuckyCharm = 35;
    struct Case {
        int land, charms, balls;
    };
    // A charm replaces the base of 30 by 35, and owning two counts the same as owning one. The
    // second land adds one ball to either base, hence 31 and 36.
    for (const Case& c : {Case{0, 0, 30}, Case{1, 0, 31}, Case{0, 1, 35}, Case{1, 2, 36}}) {
        state().questSetIndex = c.land;
        state().numLuckyCharmsOwned = c.charms;
        EXPECT_EQ(GameVars::bingo.GetBallsPerGame(), c.balls) << c.land << "/" << c.charms;
    }
}

TEST_F(Rules, LandUnlocksAtThousandTokens) {
    EXPECT_TRUE(GameVars::bingo.IsLandSetUnlocked(0));
    // The tokens that open land 1 are stored at index 0, the land before it. 999 are not enough,
    // 1000 are.
    state().landTokens.Set(0, 999);
    EXPECT_FALSE(GameVars::bingo.IsLandSetUnlocked(1));
    state().landTokens.Set(0, 1000);
    EXPECT_TRUE(GameVars::bingo.IsLandSetUnlocked(1));
    // Land 2 asks for the tokens at index 1, which has not been written yet. The read creates the
    // entry, so the list then counts two.
    GameVars::bingo.IsLandSetUnlocked(2);  // reading grows the list
    EXPECT_EQ(state().landTokens.Count(), 2);
}

TEST_F(Rules, SlotAccessorsPickTheCurrentSlot) {
    struct Case {
        int land, path;
        int slot;
        const char* folder;
    };
    // The slot is land x 2, plus 1 for any path other than 0, so land 1 with path 5 is slot 3. The
    // folder number is one higher than the slot.
    const Case cases[] = {
        {0, 0, 0, "Sets/Set1/"},
        {0, 1, 1, "Sets/Set2/"},
        {1, 0, 2, "Sets/Set3/"},
        {1, 5, 3, "Sets/Set4/"},
    };
    // Raised for each case, so a write that lands in the wrong slot cannot match a value left over
    // from the case before.
    int value = 10;
    for (const Case& c : cases) {
        state().questSetIndex = c.land;
        state().questPathIndex = c.path;
        GameVars::bingo.SetNumBingos(++value);
        EXPECT_EQ(state().slots[c.slot].numBingos, value) << c.folder;
        EXPECT_EQ(GameVars::bingo.GetCurrentQuestFilePathBase(), c.folder);
        GameVars::bingo.SetCurrentImageBeingRevealed(value);
        EXPECT_EQ(GameVars::bingo.GetImageBeingRevealed(c.land, c.path), value);
    }
    // The folder lookup is more lenient than the slot lookup: land 3 gets the folder of the second
    // land, while such a land has no slot.
    EXPECT_EQ(GameVars_Bingo::GetQuestFilePathBase(3, 0), "Sets/Set3/");
    EXPECT_EQ(GameVars_Bingo::GetSet1FilePathBase(), "Sets/Set1/");

    // A land outside 0 and 1 selects no slot: reads give 0, writes vanish.
    const SaveState_GameVars before = state();
    state().questSetIndex = 2;
    // Taken after the land has been changed, so that change is not counted as a difference. The
    // setters that follow must leave the whole state equal to this copy.
    SaveState_GameVars expected = state();
    GameVars::bingo.SetNumBingos(99);
    GameVars::bingo.SetLastHighestLevelUnlocked(4);
    GameVars::bingo.SetImageBeenViewed(3, true);
    GameVars::bingo.SetTakenPrize(1);
    GameVars::bingo.ResetCurrentImageRevealedItems();
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(GameVars::bingo.GetNumBingos(), 0);
    EXPECT_FALSE(GameVars::bingo.HasLevelBonusBeenTaken(1));
    // The list comes back as a pointer and is null when no slot is selected, so callers have to
    // check it.
    EXPECT_EQ(GameVars::bingo.GetCurrentImageRevealedItems(), nullptr);
    EXPECT_EQ(GameVars::bingo.GetImageBeingRevealed(2, 0), 0);
}

TEST_F(Rules, Daubers) {
    struct Case {
        int previous, level, dauber;
    };
    // There is one dauber for every four levels, numbered level / 4. Moving from 3 to 4 enters
    // group 1 and earns it, while 4 to 7 stays inside the group and gives -1. From -5 to 9 the
    // answer is the highest group reached, 9 / 4 = 2, not the ones passed on the way.
    for (const Case& c : {Case{-1, 0, 0}, Case{3, 4, 1}, Case{4, 7, -1}, Case{-5, 9, 2}, Case{0, 3, -1}}) {
        EXPECT_EQ(GameVars_Bingo::GetDauberForLevelIndex(c.previous, c.level), c.dauber)
            << c.previous << "," << c.level;
    }
    // 79 / 4 is 19, the last of the 20 daubers of a path.
    EXPECT_EQ(GameVars_Bingo::GetMaxDauberForLevelIndex(79), 19);
    auto& sprites = GlobalDatabase::GetAsset().bingoGlobalDatabase.defaultDauberSprites;
    sprites.clear();
    for (int i = 0; i < 40; ++i) sprites.push_back("d" + std::to_string(i));
    // The second path's pictures follow the twenty of the first one, so entry 2 is found at 20 + 2
    // = 22.
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(1, 2), "d22");
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(0, 2), "d2");
    // The hook receives the index into the whole picture list. An empty answer means no
    // replacement, so entry 2 still gets its picture from the table.
    GameVars_Bingo::customDauberSprite = [](int entry) { return entry == 22 ? std::string("custom") : std::string(); };
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(1, 2), "custom");
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(0, 2), "d2");
    // The hook is static and would go on replacing pictures in later tests.
    GameVars_Bingo::customDauberSprite = nullptr;
}

TEST_F(Rules, UtcDayIndexAndDailyWheel) {
    struct Case {
        const char* utc;
        int day;
    };
    // Days are counted from 1 January of year 1, which puts 1970-01-01 at 719162. 2024-01-01 is
    // 19723 days after that, giving 738885, and 29 February is another 59 days on.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 719162},
        {"1970-01-01T23:59:59Z", 719162},
        {"2024-01-01T00:00:00Z", 738885},
        {"2024-02-29T12:00:00Z", 738944},
    };
    for (const Case& c : cases) {
        auto t = core::device::parseUtc(c.utc);
        // Stops on a date that cannot be parsed, before the result is dereferenced.
        ASSERT_TRUE(t) << c.utc;
        EXPECT_EQ(GameVars_Bingo::UTCDayIndexOf(*t), c.day) << c.utc;
    }
    // One second before 1970 is still the day before, not rounded up to it.
    EXPECT_EQ(GameVars_Bingo::UTCDayIndexOf(std::chrono::system_clock::time_point{} - std::chrono::seconds(1)),
              719161);

    // Fixes the clock half an hour before midnight, so the checks do not depend on when the test
    // runs.
    core::device::setUtcNowOverride(core::device::parseUtc("2024-01-01T23:30:00Z"));
    EXPECT_EQ(GameVars_Bingo::GetUTCDayIndex(), 738885);
    EXPECT_TRUE(GameVars::bingo.IsDailyBingoNumberAvailable());  // right after a reset (stored 0)
    // Storing today's index is what marks the wheel as used; a different day index makes it
    // available again.
    state().dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex();
    EXPECT_FALSE(GameVars::bingo.IsDailyBingoNumberAvailable());
    // 23:30 plus 31 minutes is 00:01 on the next day.
    GameVars_Bingo::dateTimeMinuteOffset = 31;  // past midnight: a new day
    EXPECT_TRUE(GameVars::bingo.IsDailyBingoNumberAvailable());
    // The offset and the clock override are global, so both are put back for the tests that
    // follow.
    GameVars_Bingo::dateTimeMinuteOffset = 0;
    core::device::setUtcNowOverride(std::nullopt);
}

TEST_F(Rules, PowerupPoolIsWeightedByFrequency) {
    auto& items = GlobalDatabase::GetAsset().powerupDatabase.items;
    items.assign(3, PowerupDatabaseItem{});
    items[0].frequency = 1;
    items[1].frequency = 0;
    items[2].frequency = 3;
    const std::vector<int> pool = GameVars::bingo.InitPowerupSelection();
    // Each index appears as often as its frequency says, so a plain uniform pick from the pool
    // gives the weighting. A frequency of 0 leaves the item out.
    EXPECT_EQ(pool, (std::vector<int>{0, 2, 2, 2}));
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) counts[GameVars_Bingo::PickPowerupFromSelection(pool)]++;
    EXPECT_EQ(counts.count(1), 0u);
    // Index 2 fills three of the four places, so 0.75 is expected. With 4000 draws the usual
    // spread is below 0.01, so a tolerance of 0.05 leaves wide room for chance.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.05);

    core::LogCapture log;
    // An empty pool has nothing to pick from, so callers must be ready for -1.
    EXPECT_EQ(GameVars_Bingo::PickPowerupFromSelection({}), -1);
    EXPECT_TRUE(log.contains("powerup pool is empty"));
}

TEST_F(Rules, CashAndStatistics) {
    state().cash = 20;
    GameVars::SpendCash(30);
    // Spending does not stop at zero: 20 - 30 gives -10. Whether the player can afford something
    // has to be settled before the call.
    EXPECT_EQ(GameVars::GetCash(), -10);
    GameVars::AddCash(50);
    EXPECT_EQ(GameVars::GetCash(), 40);
    // Both calls also keep the statistics, each adding the full amount to its own counter and not
    // the net change.
    EXPECT_EQ(state().statsLevels.Get(static_cast<int>(GlobalStat::CoinsSpent)), 30);
    EXPECT_EQ(state().statsLevels.Get(static_cast<int>(GlobalStat::CoinsWon)), 50);
    EXPECT_EQ(state().statsLevels.Count(), 16);
    GameVars::bingo.AddStat(GlobalStat::MegaTokens, 2);
    // Writing a statistic beyond the end of the list makes it grow, here from 16 to 24 entries.
    EXPECT_EQ(state().statsLevels.Count(), 24);
}

TEST_F(Rules, GameCompleteNeedsAllFourSlotsFinished) {
    auto& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // The last level has index 79, so finishing it means having the bingos that a level 80 would
    // cost.
    const int need2 = GameVars_Bingo::BingosToUnlockLevel(db.settings_2cards, 80);
    const int need4 = GameVars_Bingo::BingosToUnlockLevel(db.settings_4cards, 80);
    EXPECT_FALSE(GameVars::bingo.IsGameComplete());
    // Slots 0 and 2 belong to the first path and use the 2-card costs; slots 1 and 3 use the
    // 4-card costs.
    state().slots[0].numBingos = need2;
    state().slots[1].numBingos = need4;
    state().slots[2].numBingos = need2;
    state().slots[3].numBingos = need4 - 1;  // last level of the last slot not yet complete
    EXPECT_FALSE(GameVars::bingo.IsGameComplete());
    state().slots[3].numBingos = need4;
    EXPECT_TRUE(GameVars::bingo.IsGameComplete());
    // Takes one bingo from a slot in the middle, which shows that the check does not look at the
    // last slot alone.
    state().slots[1].numBingos = need4 - 1;
    EXPECT_FALSE(GameVars::bingo.IsGameComplete());
}

TEST_F(Rules, ResetKeepsStatisticsAndShownOnceFlags) {
    // The fields are set to something other than their reset value, so a field the reset keeps can
    // be told from one it clears.
    state().statsLevels.Set(0, 12);
    state().hasShownGameComplete = true;
    state().hasShownFirstTimeHelp = true;
    state().hasShownIngameHelp = true;
    state().zoneIndex = 3;
    state().cash = 5000;
    state().slots[2].numBingos = 40;
    state().slots[3].imageHasBeenViewed.Set(2, true);
    state().landTokens.Set(0, 1000);
    state().questSetIndex = 1;
    state().currentCallSpeedIndex = 3;
    state().sfxVolume = 0.2f;
    state().dailyBingoNumberLastDay = 738885;
    GameVars::DoReset();
    EXPECT_EQ(state().statsLevels.Get(0), 12);
    EXPECT_TRUE(state().hasShownGameComplete);
    EXPECT_TRUE(state().hasShownFirstTimeHelp);
    // Of the two help flags, the one for help during a game is cleared, while the first-time one
    // survives.
    EXPECT_FALSE(state().hasShownIngameHelp);
    EXPECT_EQ(state().zoneIndex, 3);
    EXPECT_EQ(state().cash, 100);
    EXPECT_EQ(state().slots[2].numBingos, 0);
    // The list itself is emptied, not just its entries set to false.
    EXPECT_EQ(state().slots[3].imageHasBeenViewed.Count(), 0);
    EXPECT_EQ(state().landTokens.Count(), 0);
    EXPECT_EQ(state().questSetIndex, 0);
    EXPECT_EQ(state().currentCallSpeedIndex, 1);
    EXPECT_EQ(state().sfxVolume, 1.f);
    EXPECT_EQ(state().dailyBingoNumberLastDay, 0) << "a reset game may spin the wheel today";
}

TEST_F(Rules, ResetTakesTheDeviceLanguage) {
    // A device language the game does not offer, here Japanese, and an empty name both lead to
    // English.
    const std::pair<const char*, Localization_Language> cases[] = {
        {"Korean", Localization_Language::Korean},   {"Japanese", Localization_Language::English},
        {"German", Localization_Language::German},   {"", Localization_Language::English},
        {"Czech", Localization_Language::Czech},
    };
    for (auto [device, language] : cases) {
        core::device::setSystemLanguageOverride(device);
        // A new capture for each case, so that a message logged for an earlier language cannot
        // satisfy the check.
        core::LogCapture log;
        GameVars::DoReset();
        EXPECT_EQ(GameVars::GetCurrentLanguage(), language) << device;
        EXPECT_TRUE(log.contains(std::string("current language ") + device));
    }
}

TEST_F(Rules, MixerVolumesInDecibels) {
    // The rule is 20 x log10(volume), so half volume is about -6.02 dB and a tenth is -20. From
    // 0.01 down the answer is -80, which also covers 0, where the logarithm has no finite value.
    // Just above, at 0.0101, the formula still applies and gives -39.914.
    const std::pair<float, float> cases[] = {{1.f, 0.f}, {0.5f, -6.0206f}, {0.1f, -20.f}, {0.01f, -80.f},
                                             {0.f, -80.f}, {0.0101f, -39.914f}};
    for (auto [v, dB] : cases) EXPECT_NEAR(GameVars::VolumeToDecibels(v), dB, 0.01f) << v;

    std::vector<std::pair<std::string, float>> calls;
    GameVars::mixerVolumeHook = [&](const char* p, float dB) { calls.emplace_back(p, dB); };
    state().voVolume = 0.5f;
    state().sfxVolume = 0.f;
    state().musicVolume = 1.f;
    GameVars::SetMixerVolumes();
    // Stops on a wrong count, since the lines below index the list. The order voice, effects,
    // music is part of what is checked.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "Volume_VO");
    EXPECT_NEAR(calls[0].second, -6.02f, 0.01f);
    // Compared exactly, as the floor of -80 is a fixed value and not the result of a logarithm.
    EXPECT_EQ(calls[1], (std::pair<std::string, float>{"Volume_SFX", -80.f}));
    EXPECT_EQ(calls[2], (std::pair<std::string, float>{"Volume_Music", 0.f}));
    calls.clear();
    GameVars::DoReset();  // the reset sends the reset volumes
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Rules, SetTimeScaleRestoresNormalPlay) {
    // Starts from a stopped clock and an unusual physics step, so that both values have to change
    // for the test to pass.
    GameVars::timeHooks.setTimeScale(0.f);
    GameVars::storedFixedDeltaTime = 0.1f;
    // Called without an argument it goes back to normal speed, 1, and to a fixed step of 0.02
    // seconds, instead of keeping the step stored before.
    GameVars::SetTimeScale();
    EXPECT_EQ(GameVars::storedTimeScale, 1.f);
    EXPECT_EQ(GameVars::storedFixedDeltaTime, 0.02f);
}

}  // namespace
