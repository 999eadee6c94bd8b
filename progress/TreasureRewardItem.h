#pragma once
// TreasureRewardItem: one chest prize of the authored prize table
// (BingoGlobalDatabase::treasureRewards). A plain record; amounts are drawn
// from the global random source when asked.
#include <cstdint>
#include <string>

enum class TreasureReward : int32_t { None = 0, Treasure = 1, Coins = 2, PuzzlePieces = 3 };

struct TreasureRewardItem {
    TreasureReward type = TreasureReward::None;  // None is an empty chest
    int32_t minValue = 0;
    int32_t maxValue = 0;  // included

    // A random amount in [minValue, maxValue] for Treasure and Coins, else 0.
    int32_t GetCash() const;
    // A random amount in [minValue, maxValue] for PuzzlePieces, else 0.
    int32_t GetJigsawPieces() const;
};
