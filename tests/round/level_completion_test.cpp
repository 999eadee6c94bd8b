// Round completion: the tallies go into the saved record once, statistics
// and land tokens follow the rules, and a round from the menus is saved.
#include "level_fixture.h"

#include "progress/SaveData.h"
#include "round/BingoCard.h"

namespace leveltest {
namespace {

int32_t Stat(GlobalStat s) { return GameVars::bingo.saveState.statsLevels.Get(static_cast<int32_t>(s)); }

class CompletionTest : public LevelTest {
protected:
    // A round set up and not yet played, with these tallies.
    LevelController_Bingo& RoundWith(int32_t lines, int32_t keys, int32_t cash, int32_t pieces, int32_t tokens) {
        LevelController_Bingo& round = StartRound();
        round.levelLines = lines;
        round.levelKeys = keys;
        round.levelCash = cash;
        round.levelPuzzlePieces = pieces;
        round.levelLandTokens = tokens;
        return round;
    }
};

TEST_F(CompletionTest, TalliesStatisticsAndSaveArriveExactlyOnceAfterAWholeRound) {
    GlobalDatabase::GetAsset().bingoGlobalDatabase.LevelEndTimer = 0.5f;
    save().cash = 100;
    save().numKeys = 2;
    LevelController_Bingo& round = StartRound();
    // A player who daubs every called number at once.
    FramesUntil([&] {
        for (BingoCard* card : round.bingoCards) card->PressAllNumbersDontPressEmpty();
        return round.goalState == 11;
    });
    // This seeded, scripted round always plays out the same: four bingos, one
    // key, 40 coins, no puzzle piece, four land tokens from 35 daubs on two cards.
    EXPECT_EQ(round.levelLines, 4);
    EXPECT_EQ(round.levelKeys, 1);
    EXPECT_EQ(round.levelCash, 40);
    EXPECT_EQ(round.levelPuzzlePieces, 0);
    EXPECT_EQ(round.levelLandTokens, 4);
    EXPECT_EQ(round.levelDaubs, 35);
    Frames(120);  // nothing more is paid after the round is over

    EXPECT_EQ(save().cash, 140);
    EXPECT_EQ(save().numKeys, 3);
    EXPECT_EQ(save().numPuzzlePiecesOwned, 0);
    EXPECT_EQ(GameVars::bingo.GetNumBingos(), 4);
    EXPECT_EQ(save().landTokens.Get(0), 4);
    EXPECT_EQ(Stat(GlobalStat::Rounds), 1);
    EXPECT_EQ(Stat(GlobalStat::Cards), 2);
    EXPECT_EQ(Stat(GlobalStat::Daubs), 35);
    EXPECT_EQ(Stat(GlobalStat::Horseshoes), 1);
    EXPECT_EQ(LevelCompleteStats::levelTotalBingos, 4);
    EXPECT_EQ(LevelCompleteStats::levelCash, 40);

    // The round came from the menus, so the file holds the same record.
    const SaveState_GameVars inMemory = save();
    GameVars::bingo = GameVars_Bingo{};
    GameVars::LoadLocal();
    EXPECT_EQ(save().ToJson(), inMemory.ToJson());
}

TEST_F(CompletionTest, RoundWithoutBingosStillSucceedsAndTheLuckyCharmIsUsedUp) {
    save().numLuckyCharmsOwned = 1;
    LevelController_Bingo& round = RoundWith(0, 0, 0, 0, 0);
    round.SetLevelCompleted();
    EXPECT_TRUE(LevelCompleteStats::success);
    EXPECT_TRUE(LevelCompleteStats::shouldShowAd);
    EXPECT_EQ(Stat(GlobalStat::Rounds), 1);
    EXPECT_EQ(save().numLuckyCharmsOwned, 0);
}

TEST_F(CompletionTest, CardBingoCountsBecomeSingleToQuadrupleStatistics) {
    LevelController_Bingo& round = RoundWith(9, 0, 0, 0, 0);
    round.bingoCards[0]->numBingosCollected = 1;
    round.bingoCards[1]->numBingosCollected = 3;
    round.SetLevelCompleted();
    EXPECT_EQ(Stat(GlobalStat::SingleBingos), 1);
    EXPECT_EQ(Stat(GlobalStat::TripleBingos), 1);
    EXPECT_EQ(LevelCompleteStats::levelSingleBingos, 1);
    EXPECT_EQ(LevelCompleteStats::levelTripleBingos, 1);

    round.bingoCards[0]->numBingosCollected = 5;
    round.bingoCards[1]->numBingosCollected = 0;
    round.SetLevelCompleted();
    EXPECT_EQ(LevelCompleteStats::levelQuadrupleBingos, 1) << "five bingos count as a quadruple";
    EXPECT_EQ(LevelCompleteStats::levelSingleBingos, 0);
}

TEST_F(CompletionTest, LandTokensOpenTheSecondLandOnceAndAreCapped) {
    struct Case {
        const char* what;
        int land;
        int32_t saved, won, maxLandBefore;
        int32_t tokensAfter, maxLandAfter;
        bool opened;
    };
    const Case cases[] = {
        {"reaching the count caps it and opens the land", 0, 990, 15, 0, 1000, 1, true},
        {"short of the count", 0, 900, 15, 0, 915, 0, false},
        {"a round in the second land", 1, 0, 0, 0, 0, 1, false},
        {"back in the first land once the second is open", 0, 1000, 3, 1, 1003, 1, false},
    };
    for (const Case& c : cases) {
        save().landTokens.Set(c.land, c.saved);
        save().maxLandUnlocked = c.maxLandBefore;
        LevelController_Bingo& round = RoundWith(0, 0, 0, 0, c.won);
        save().questSetIndex = c.land;
        round.SetLevelCompleted();
        EXPECT_EQ(save().landTokens.Get(c.land), c.tokensAfter) << c.what;
        EXPECT_EQ(save().maxLandUnlocked, c.maxLandAfter) << c.what;
        EXPECT_EQ(LevelCompleteStats::unlockedNewLand, c.opened) << c.what;
        engine().scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(CompletionTest, DeveloperStartChangesProgressWithoutWritingTheFile) {
    GameVars::hasComeFromUI = false;
    LevelController_Bingo& round = RoundWith(2, 1, 30, 0, 0);
    round.SetLevelCompleted();
    EXPECT_EQ(GameVars::bingo.GetNumBingos(), 2);
    EXPECT_FALSE(core::files::exists(SaveData::GetSaveFullName("GameVars", 1)));
}

}  // namespace
}  // namespace leveltest
