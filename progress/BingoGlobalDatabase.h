#pragma once
// BingoGlobalDatabase: the round's authored tuning (timers, coin amounts,
// the two quest paths' settings) and its content references (dauber marks,
// ball number pictures, tints, caller voices). A plain record inside
// GlobalDatabase; pictures and sounds are content names.
#include <cstdint>
#include <string>
#include <vector>

#include "progress/CallerSFX.h"
#include "progress/GameplaySettings.h"
#include "progress/TreasureRewardItem.h"

struct ColorRGBA {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    bool operator==(const ColorRGBA&) const = default;
};

struct BingoGlobalDatabase {
    float LevelEndTimer = 0.f;   // seconds of the end phase after the last ball
    int32_t CoinsForVideo = 0;   // coins for a rewarded video
    int32_t CoinCollectAmt = 0;  // coins of one coin pickup
    float TimeForNextBall = 0.f; // seconds between balls at normal call speed
    ::GameplaySettings settings_2cards;
    ::GameplaySettings settings_4cards;
    std::vector<std::string> defaultDauberSprites;  // 0-19 two-card quest, 20-39 four-card quest
    std::vector<TreasureRewardItem> treasureRewards;
    std::vector<ColorRGBA> powerupSegmentColors;
    std::vector<std::string> ballTextSprites;  // per ball index
    std::string ballPlainBackgroundSprite;
    std::vector<ColorRGBA> numberBallBackTints;  // per card column
    std::vector<CallerSFX> callersSFX;

    // ballTextSprites[index]; out of range gives entry 0 (empty when none).
    std::string GetBallTextSprite(int32_t index) const;
    // The caller voice of the current language (German 1, French 2,
    // Spanish 3, Portuguese 4, every other 0). Empty voice when unauthored.
    const CallerSFX& GetCallerSFX() const;
};
