#pragma once
// LevelCompleteStats: what the last completed round won, for the results
// screen and the new-land overlay to show. Process-wide static record: the
// round's completion resets it and writes it, and it holds until the next
// round completes.
//
// Its numbers can also be read by field name (FindInt / FindFloat), so
// results panels name the statistic they show; InstallAsCountupSource
// connects that lookup to the count-up labels at start-up.
#include <cstdint>
#include <optional>
#include <string_view>

#include "round/PickupKinds.h"

class LevelCompleteStats {
public:
    static inline bool unlockedNewLand = false;
    static inline int32_t levelGems = 0;
    static inline int32_t levelTotalBingos = 0;
    // Cards that ended with one, two, three, and four or more bingos.
    static inline int32_t levelSingleBingos = 0;
    static inline int32_t levelDoubleBingos = 0;
    static inline int32_t levelTripleBingos = 0;
    static inline int32_t levelQuadrupleBingos = 0;
    // What the round's cells paid, by kind, and the same under their own
    // names (coins are levelCash).
    static inline PickupTallies levelPickups{};
    static inline int32_t& levelPuzzlePieces = levelPickups[PickupIndex(PickupKind::PuzzlePiece)];
    static inline int32_t& levelLandTokens = levelPickups[PickupIndex(PickupKind::LandToken)];
    static inline int32_t& levelKeys = levelPickups[PickupIndex(PickupKind::Key)];
    static inline bool shouldShowAd = false;
    static inline float levelTime = 0.f;  // seconds spent in play
    static inline bool success = false;
    static inline int32_t& levelCash = levelPickups[PickupIndex(PickupKind::Coin)];

    static void Reset();

    // The whole-number (respectively time) statistic of that exact field
    // name; nullopt for an unknown name or one of the other kind.
    static std::optional<int32_t> FindInt(std::string_view name);
    static std::optional<float> FindFloat(std::string_view name);
    static void InstallAsCountupSource();
};
