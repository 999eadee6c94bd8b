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

// Turns the finished round's tallies into results-screen figures and lasting progress. The stats
// are reset first because AddCompletionStats counts into them with +=, and banking comes before
// the save so that the written record holds this round's gains.
void LevelController_Bingo::SetLevelCompleted() {
    GameVars_Bingo& bingo = GameVars::bingo;
    SaveState_GameVars& save = bingo.saveState;
    save.numLuckyCharmsOwned = 0;  // a lucky charm lasts one round

    LevelCompleteStats::Reset();
    LevelCompleteStats::success = true;
    LevelCompleteStats::shouldShowAd = true;
    GetLevelInfo();

    LevelCompleteStats::levelPickups = levelPickups;
    LevelCompleteStats::levelGems = levelGems;
    LevelCompleteStats::levelTotalBingos = levelLines;

    bingo.SetNumBingos(saturating::add(bingo.GetNumBingos(), levelLines));
    BankPickups();
    ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Gems, "level_over", levelGems);

    LevelCompleteStats::levelTime = levelTimer;
    AddCompletionStats();

    // A round not entered from the menus still changes the progress in memory, but is not written
    // out here.
    if (GameVars::hasComeFromUI) SaveData::LocalSaveAll();
    ZvAnalytics::PostAdvertisingIDStuff("level_complete");
    if (useAutoPlay) AddAutoPlayStats();
}

// What the round's pickups become in the player's lasting progress.
void LevelController_Bingo::BankPickups() {
    // Each table row brings its own bank function, called even for a zero tally; a kind without a
    // row would pay nothing.
    for (const PickupKindRow& row : PickupKinds()) row.bank(levelPickups[PickupIndex(row.kind)]);
}

void LevelController_Bingo::AddCompletionStats() {
    GameVars_Bingo& bingo = GameVars::bingo;
    bingo.AddStat(GlobalStat::Rounds, 1);
    bingo.AddStat(GlobalStat::Cards, static_cast<int32_t>(bingoCards.size()));
    bingo.AddStat(GlobalStat::Daubs, levelDaubs);
    for (const PickupKindRow& row : PickupKinds())
        if (row.lifetimeStat) bingo.AddStat(*row.lifetimeStat, levelPickups[PickupIndex(row.kind)]);
    for (const BingoCard* card : bingoCards) {
        // A card lands in one bucket at most: three bingos count as one triple, not also as a
        // single and a double, and six count as one quadruple. A card without a bingo falls to
        // default.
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
    // autoPlayTotal is a pointer to member that picks the running total for the kind. This must
    // run before the averages below, which read those totals.
    for (const PickupKindRow& row : PickupKinds()) a.*row.autoPlayTotal += levelPickups[PickupIndex(row.kind)];
    a.numBingos += levelLines;

    // The keys open simulated chests from the first prizes of the table.
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // The smallest limit wins: 8 keys with 10 table rows open 6 chests, 8 keys with 4 rows open 4.
    // A negative tally is raised to 0 before the cast, which would otherwise make it huge.
    const size_t k = std::min<size_t>({static_cast<size_t>(std::max(levelKeys, 0)), 6, db.treasureRewards.size()});
    int32_t c = 0, j = 0;
    for (size_t i = 0; i < k; ++i) {
        c += db.treasureRewards[i].GetCash();
        j += db.treasureRewards[i].GetJigsawPieces();
    }
    a.numCashWonAfter += c;
    a.bingosPerGame = static_cast<float>(a.numBingos) / g;
    a.keysPerGame = static_cast<float>(a.numKeys) / g;
    // Chest pieces join the total before its average is taken.
    a.numPuzzlePieces += j;
    a.puzzlePiecesPerGame = static_cast<float>(a.numPuzzlePieces) / g;
    a.numCashWonTotal += levelCash + c;
    a.cashProfit = a.numCashWonTotal - a.numCashSpent;
    a.cashProfitPerGame = static_cast<float>(a.cashProfit) / g;
    a.treasurePerGame = a.keysPerGame / 6.f;
    // An estimate from the ball interval, not measured time: 4 seconds, 10 games and 30 balls give
    // 20 minutes. The current ball count is applied to all earlier games too.
    a.minutesPlayed = db.TimeForNextBall * g * static_cast<float>(GameVars::bingo.GetBallsPerGame()) / 60.f;
}
