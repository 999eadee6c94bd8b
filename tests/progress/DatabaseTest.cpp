// The tuning asset's loading and the prize and powerup tables.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "core/Files.h"
#include "core/Log.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace {

TEST(GlobalDatabaseLoad, PartialAndBadValuesKeepDefaults) {
    core::LogCapture log;
    // CoinCollectAmt has the wrong type: it keeps its default of 0 and its full path is logged,
    // while the valid values around it, nested ones included, are still taken over.
    auto db = GlobalDatabase::FromJson(
        R"({"bingoGlobalDatabase":{"TimeForNextBall":3.5,"CoinCollectAmt":"ten",)"
        R"("settings_4cards":{"BallsPerGame":33}},"pictureRevealSizes":[3,4]})");
    ASSERT_TRUE(db);
    EXPECT_FLOAT_EQ(db->bingoGlobalDatabase.TimeForNextBall, 3.5f);
    EXPECT_EQ(db->bingoGlobalDatabase.CoinCollectAmt, 0);
    EXPECT_EQ(db->bingoGlobalDatabase.settings_4cards.BallsPerGame, 33);
    EXPECT_EQ(db->pictureRevealSizes, (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(log.contains("bingoGlobalDatabase.CoinCollectAmt"));
    // Text that cannot be parsed gives no database, in contrast to a single bad value.
    EXPECT_FALSE(GlobalDatabase::FromJson("not json"));
}

TEST(PowerupDatabaseTable, ItemsAndFallbackPictures) {
    PowerupDatabase db;
    db.items.resize(2);
    // Item 0 has just the small picture and item 1 has all three, so the fallback and the direct
    // answer can be told apart.
    db.items[0].type = PowerupType::InstantBingo;
    db.items[0].frequency = 5;
    db.items[0].uiSmallSprite = "small";
    db.items[1].uiSmallSprite = "small1";
    db.items[1].uiLargeSprite = "large1";
    db.items[1].gameBoardSprite = "board1";
    // An index below 0 or at the size gives null, so callers have to check before they use the
    // item.
    EXPECT_EQ(db.GetItem(-1), nullptr);
    EXPECT_EQ(db.GetItem(2), nullptr);
    EXPECT_EQ(db.GetItem(0)->GetUiLargeSprite(), "small");
    EXPECT_EQ(db.GetItem(0)->GetGameBoardSprite(), "small");
    EXPECT_EQ(db.GetItem(1)->GetUiLargeSprite(), "large1");
    EXPECT_EQ(db.GetItem(1)->GetGameBoardSprite(), "board1");
    EXPECT_EQ(db.GetItem(0)->ToString(), "InstantBingo : 5");
}

TEST(TreasureRewards, AmountsByKind) {
    struct Case {
        TreasureReward type;
        int min, max;
        bool cash, pieces;
    };
    // Coins and Treasure both pay cash, and PuzzlePieces pays pieces. None pays nothing even
    // though its range is 1 to 9.
    const Case cases[] = {
        {TreasureReward::Coins, 5, 5, true, false},       {TreasureReward::Treasure, 1, 3, true, false},
        {TreasureReward::PuzzlePieces, 2, 4, false, true}, {TreasureReward::None, 1, 9, false, false},
    };
    for (const Case& c : cases) {
        const TreasureRewardItem item{c.type, c.min, c.max};
        // The amounts are drawn at random, so each case is repeated. Both bounds are inclusive: a
        // range of 5 to 5 must give 5 each time.
        for (int i = 0; i < 50; ++i) {
            const int cash = item.GetCash();
            const int pieces = item.GetJigsawPieces();
            if (c.cash) {
                EXPECT_GE(cash, c.min);
                EXPECT_LE(cash, c.max);
            } else {
                EXPECT_EQ(cash, 0);
            }
            if (c.pieces) {
                EXPECT_GE(pieces, c.min);
                EXPECT_LE(pieces, c.max);
            } else {
                EXPECT_EQ(pieces, 0);
            }
        }
    }
}

using Database = ProgressTest;

TEST_F(Database, CallerVoiceByLanguageAndBallSprites) {
    BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // Italian and Korean have no voice of their own here and fall back to the English caller.
    const std::pair<Localization_Language, const char*> cases[] = {
        {Localization_Language::German, "German"},   {Localization_Language::French, "French"},
        {Localization_Language::Spanish, "Spanish"}, {Localization_Language::Portuguese, "Portuguese"},
        {Localization_Language::Italian, "English"}, {Localization_Language::Korean, "English"},
    };
    for (auto [language, voice] : cases) {
        GameVars::SetCurrentLanguage(language);
        EXPECT_EQ(db.GetCallerSFX().id, voice);
    }
    // The loop ended on Korean, so this is the English voice.
    const CallerSFX& v = db.GetCallerSFX();
    // Fifteen balls share a letter: 1 to 15 use entry 0, and 16 is the first ball of entry 1.
    EXPECT_EQ(v.GetBingoLetter(16), v.bingoLetters[1]);
    EXPECT_EQ(v.GetBingo(7), v.superBingo);
    // The shipped asset draws ball numbers with the font (no pictures).
    EXPECT_EQ(db.GetBallTextSprite(3), "");
    // A copy, so that adding pictures leaves the shared asset without them.
    BingoGlobalDatabase withPictures = db;
    withPictures.ballTextSprites.clear();
    for (int i = 1; i <= 75; ++i) withPictures.ballTextSprites.push_back("ball_" + std::to_string(i));
    // The argument counts from 0 while the file names count from 1. Values outside 0 to 74 give
    // the first picture.
    EXPECT_EQ(withPictures.GetBallTextSprite(74), "ball_75");
    EXPECT_EQ(withPictures.GetBallTextSprite(75), "ball_1");
    EXPECT_EQ(withPictures.GetBallTextSprite(-1), "ball_1");
}

// A new player's coins pay the first spin of all three powerup slots on
// either quest path.
TEST(ShippedTuning, StartingCoinsBuyAFirstSpinOnEverySlot) {
    const BingoGlobalDatabase& b = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // The two settings are the tuning of the two quest paths.
    for (const GameplaySettings* s : {&b.settings_2cards, &b.settings_4cards}) {
        // Stops the test here if the list is empty, as the next line reads its first entry.
        ASSERT_FALSE(s->powerupCosts.empty());
        EXPECT_LE(3 * s->powerupCosts[0], GameVars::initialCash);
    }
}

TEST(LevelInfoText, WithAndWithoutPictures) {
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Missing pictures count as 0, and that text has no blank before the bracket.
    EXPECT_EQ((LevelInfo{"Meadow", std::vector<std::string>{"a", "b"}}.ToString()), "Meadow (2)");
    EXPECT_EQ((LevelInfo{"Meadow", std::nullopt}.ToString()), "Meadow(0)");
}

}  // namespace

// Every picture and sound the tuning asset names must ship in the content
// folder: a wrong name fails silently in play (no voice, an empty cell).
TEST(DatabaseContent, EveryNamedFileShips) {
    auto text = core::files::loadResourceText("GlobalDatabase");
    ASSERT_TRUE(text);
    std::vector<std::string> missing;
    size_t named = 0;
    // A std::function, because the lambda calls itself for nested values and needs a name to do
    // so.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object() || j.is_array()) {
            // Iterating over a JSON object yields its values, so file names used as member names
            // are not checked.
            for (const auto& v : j) walk(v);
        } else if (j.is_string()) {
            // The length test drops a string that is nothing but an extension. The comparison is
            // case-sensitive and works because each extension listed is four characters long.
            const std::string s = j.get<std::string>();
            for (const char* ext : {".ogg", ".wav", ".png", ".jpg", ".svg"})
                if (s.size() > 4 && s.compare(s.size() - 4, 4, ext) == 0) {
                    ++named;
                    if (!core::files::exists(core::files::contentPath(s))) missing.push_back(s);
                }
        }
    };
    walk(nlohmann::json::parse(*text));
    // Guards against a walk that finds nothing, which would leave the missing list empty and pass.
    // The voices alone give 5 x 88 = 440 names.
    EXPECT_GT(named, 400u);  // 5 voices x 88 clips, daubers, powerups ...
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}
