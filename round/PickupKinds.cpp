/*
 * Describes the pickups found on bingo cards as a table with one row per kind. A row holds the
 * art, the amount per card, the worth of one piece, and a bank function that pays the round's
 * winnings into the save. Callers reach the rows through PickupKinds or PickupKindRowOf, so a
 * kind's rules are kept in one place. Amounts and worth are functions that read the settings when
 * called, while the table itself is built once.
 */
#include "round/PickupKinds.h"

#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/IngameStatCards.h"
#include "round/LevelCompleteStats.h"
#include "round/LevelController_Bingo.h"
#include "services/ZvAnalytics.h"
#include "util/Saturating.h"

namespace {
const GameplaySettings& Settings() { return GameVars::bingo.GameplaySettings(); }
SaveState_GameVars& Save() { return GameVars::bingo.saveState; }

// Cards carry land tokens only while the first land is still being opened.
std::optional<float> LandTokensPerCard() {
    SaveState_GameVars& save = Save();  // reading a list lengthens it
    // All three must hold: no further land opened, the round is in the first land, and its tokens
    // are short of the goal. Otherwise the result is empty, which is different from an amount of
    // zero.
    const bool firstLandOpening = save.maxLandUnlocked == 0 && save.questSetIndex == 0 &&
                                  save.landTokens.Get(save.questSetIndex) < GameVars_Bingo::NumLandTokensRequired;
    if (!firstLandOpening) return std::nullopt;
    return static_cast<float>(GameVars_Bingo::NumLandTokensPerCard);
}

// The tokens count towards the current land. Each land is reported as
// opened once: a round back in the first land after the second has opened
// leaves the highest land as it is.
void BankLandTokens(int32_t won) {
    SaveState_GameVars& save = Save();
    const int32_t s = save.questSetIndex;
    // Added before the goal is tested below, so the tokens of this round can open the land. The
    // sum saturates instead of overflowing.
    save.landTokens.Set(s, saturating::add(save.landTokens.Get(s), won));
    if (s != 0) {
        save.maxLandUnlocked = s;
    } else if (save.maxLandUnlocked == 0 && save.landTokens.Get(s) >= GameVars_Bingo::NumLandTokensRequired) {
        // Tokens beyond the goal are dropped. With maxLandUnlocked then at 1, this branch cannot
        // run again and LandTokensPerCard returns empty.
        save.landTokens.Set(s, GameVars_Bingo::NumLandTokensRequired);
        LevelCompleteStats::unlockedNewLand = true;
        save.maxLandUnlocked = s + 1;
    }
}

std::array<PickupKindRow, kPickupKindCount> MakeTable() {
    // Fields a row does not name keep the defaults of PickupKindRow; the land token row, for one,
    // sets no statCard and no lifetimeStat.
    std::array<PickupKindRow, kPickupKindCount> rows{{
        {
            .kind = PickupKind::Key,
            .part = "keyGO",
            .picture = "sprites/round/key.svg",
            .perCard = [] { return std::optional<float>(Settings().NumKeysPerCard); },
            .powerupBonus = 0,
            .worth = [] { return 1; },
            .statCard = IngameStatCards::Keys,
            .resultName = "levelKeys",
            .bank = [](int32_t won) { Save().numKeys = saturating::add(Save().numKeys, won); },
            .lifetimeStat = GlobalStat::Horseshoes,
            .autoPlayTotal = &AutoPlayStats::numKeys,
        },
        {
            .kind = PickupKind::Coin,
            .part = "coin_SPR",
            .picture = "sprites/round/coin.svg",
            .perCard = [] { return std::optional<float>(Settings().NumCoinsPerCard); },
            .powerupBonus = 1,
            .worth = [] { return GlobalDatabase::GetAsset().bingoGlobalDatabase.CoinCollectAmt; },
            .statCard = IngameStatCards::Coins,
            .resultName = "levelCash",
            .bank =
                [](int32_t won) {
                    // Coins go through GameVars instead of straight into the save as keys do, and
                    // the gain is also reported to analytics.
                    GameVars::AddCash(won);
                    ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Coins, "level_over", won);
                },
            .autoPlayTotal = &AutoPlayStats::numCashWonInGame,
        },
        {
            .kind = PickupKind::PuzzlePiece,
            .part = "puzzlePiece_SPR",
            .picture = "sprites/round/puzzle.svg",
            .perCard = [] { return std::optional<float>(Settings().NumPuzzlePiecesPerCard); },
            .worth = [] { return 1; },
            .statCard = IngameStatCards::PuzzlePieces,
            .resultName = "levelPuzzlePieces",
            .bank = [](int32_t won) { Save().numPuzzlePiecesOwned = saturating::add(Save().numPuzzlePiecesOwned, won); },
            .lifetimeStat = GlobalStat::PuzzlePieces,
            .autoPlayTotal = &AutoPlayStats::numPuzzlePieces,
        },
        {
            .kind = PickupKind::LandToken,
            .part = "landToken_SPR",
            .picture = "sprites/round/land_token.svg",
            .perCard = LandTokensPerCard,
            .worth = [] { return 1; },
            .resultName = "levelLandTokens",
            .bank = BankLandTokens,
            .autoPlayTotal = &AutoPlayStats::numLandTokens,
        },
    }};
    return rows;
}
}  // namespace

const std::array<PickupKindRow, kPickupKindCount>& PickupKinds() {
    // Built on the first call and shared from then on, so references to its rows stay valid until
    // the program ends.
    static const std::array<PickupKindRow, kPickupKindCount> table = MakeTable();
    return table;
}

// Looks up by position and does not compare the row's kind, so the rows in MakeTable must stand in
// PickupIndex order.
const PickupKindRow& PickupKindRowOf(PickupKind kind) { return PickupKinds()[PickupIndex(kind)]; }
