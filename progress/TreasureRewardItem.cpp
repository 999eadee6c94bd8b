/*
 * Draws a prize's amount afresh on each call, so a caller that needs it twice must keep the first
 * result.
 */
#include "progress/TreasureRewardItem.h"

#include "util/ZvRandom.h"

int32_t TreasureRewardItem::GetCash() const {
    if (type != TreasureReward::Treasure && type != TreasureReward::Coins) return 0;
    return ZvRandom::RandBetweenInt(minValue, maxValue);
}

int32_t TreasureRewardItem::GetJigsawPieces() const {
    if (type != TreasureReward::PuzzlePieces) return 0;
    return ZvRandom::RandBetweenInt(minValue, maxValue);
}
