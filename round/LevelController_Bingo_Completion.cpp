// The round's completion: its tallies become the player's lasting progress.
#include <algorithm>

#include "core/Log.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "round/BingoCard.h"
#include "round/LevelCompleteStats.h"
#include "round/LevelController_Bingo.h"
#include "services/ZvAnalytics.h"
#include "util/Saturating.h"

void LevelController_Bingo::SetLevelCompleted() {
    GameVars_Bingo& bingo = GameVars::bingo;
    SaveState_GameVars& save = bingo.saveState;
    save.numLuckyCharmsOwned = 0;  // a lucky charm lasts one round

    LevelCompleteStats::Reset();
    LevelCompleteStats::success = true;
    LevelCompleteStats::shouldShowAd = true;
    GetLevelInfo();

    LevelCompleteStats::levelCash = levelCash;
    LevelCompleteStats::levelGems = levelGems;
    LevelCompleteStats::levelPuzzlePieces = levelPuzzlePieces;
    LevelCompleteStats::levelLandTokens = levelLandTokens;
    LevelCompleteStats::levelKeys = levelKeys;
    LevelCompleteStats::levelTotalBingos = levelLines;

    save.numPuzzlePiecesOwned = saturating::add(save.numPuzzlePiecesOwned, levelPuzzlePieces);
    bingo.SetNumBingos(saturating::add(bingo.GetNumBingos(), levelLines));
    save.numKeys = saturating::add(save.numKeys, levelKeys);
    GameVars::AddCash(levelCash);
    ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Coins, "level_over", levelCash);
    ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Gems, "level_over", levelGems);

    AddLandTokens();
    LevelCompleteStats::levelTime = levelTimer;
    AddCompletionStats();

    if (GameVars::hasComeFromUI) SaveData::LocalSaveAll();
    ZvAnalytics::PostAdvertisingIDStuff("level_complete");
    if (useAutoPlay) AddAutoPlayStats();
}

// Each land is reported as opened once: a round back in the first land
// after the second has opened leaves the highest land as it is.
void LevelController_Bingo::AddLandTokens() {
    SaveState_GameVars& save = GameVars::bingo.saveState;
    const int32_t s = save.questSetIndex;
    save.landTokens.Set(s, saturating::add(save.landTokens.Get(s), levelLandTokens));
    if (s != 0) {
        save.maxLandUnlocked = s;
    } else if (save.maxLandUnlocked == 0 && save.landTokens.Get(s) >= GameVars_Bingo::NumLandTokensRequired) {
        save.landTokens.Set(s, GameVars_Bingo::NumLandTokensRequired);
        LevelCompleteStats::unlockedNewLand = true;
        save.maxLandUnlocked = s + 1;
    }
}

void LevelController_Bingo::AddCompletionStats() {
    GameVars_Bingo& bingo = GameVars::bingo;
    bingo.AddStat(GlobalStat::Rounds, 1);
    bingo.AddStat(GlobalStat::Cards, static_cast<int32_t>(bingoCards.size()));
    bingo.AddStat(GlobalStat::Daubs, levelDaubs);
    bingo.AddStat(GlobalStat::PuzzlePieces, levelPuzzlePieces);
    bingo.AddStat(GlobalStat::Horseshoes, levelKeys);
    for (const BingoCard* card : bingoCards) {
        switch (std::min(card->GetNumBingos(), 4)) {
            case 1:
                bingo.AddStat(GlobalStat::SingleBingos, 1);
                LevelCompleteStats::levelSingleBingos += 1;
                break;
            case 2:
                bingo.AddStat(GlobalStat::DoubleBingos, 1);
                LevelCompleteStats::levelDoubleBingos += 1;
                break;
            case 3:
                bingo.AddStat(GlobalStat::TripleBingos, 1);
                LevelCompleteStats::levelTripleBingos += 1;
                break;
            case 4:
                bingo.AddStat(GlobalStat::QuadrupleBingos, 1);
                LevelCompleteStats::levelQuadrupleBingos += 1;
                break;
            default:
                break;
        }
    }
}

void LevelController_Bingo::AddAutoPlayStats() {
    AutoPlayStats& a = autoplay;
    a.numGamesPlayed += 1;
    const float g = static_cast<float>(a.numGamesPlayed);
    a.numCashWonInGame += levelCash;
    a.numPuzzlePieces += levelPuzzlePieces;
    a.numKeys += levelKeys;
    a.numLandTokens += levelLandTokens;
    a.numBingos += levelLines;

    // The keys open simulated chests from the first prizes of the table.
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    const size_t k = std::min<size_t>({static_cast<size_t>(std::max(levelKeys, 0)), 6, db.treasureRewards.size()});
    int32_t c = 0, j = 0;
    for (size_t i = 0; i < k; ++i) {
        c += db.treasureRewards[i].GetCash();
        j += db.treasureRewards[i].GetJigsawPieces();
    }
    a.numCashWonAfter += c;
    a.bingosPerGame = static_cast<float>(a.numBingos) / g;
    a.keysPerGame = static_cast<float>(a.numKeys) / g;
    a.numPuzzlePieces += j;
    a.puzzlePiecesPerGame = static_cast<float>(a.numPuzzlePieces) / g;
    a.numCashWonTotal += levelCash + c;
    a.cashProfit = a.numCashWonTotal - a.numCashSpent;
    a.cashProfitPerGame = static_cast<float>(a.cashProfit) / g;
    a.treasurePerGame = a.keysPerGame / 6.f;
    a.minutesPlayed = db.TimeForNextBall * g * static_cast<float>(GameVars::bingo.GetBallsPerGame()) / 60.f;
}
