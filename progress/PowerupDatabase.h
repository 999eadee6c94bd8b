#pragma once
// PowerupDatabase: the authored powerup table. A powerup is identified
// everywhere by its index in `items` (the weighted pool, the pre-round
// selection and GameVars_Bingo::levelPowerups hold indexes, not types).
// Plain records inside GlobalDatabase.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progress/PowerupType.h"

struct PowerupDatabaseItem {
    PowerupType type = PowerupType::ExtraKey;
    std::string uiSmallSprite;    // also the fallback of the two pictures below
    std::string gameBoardSprite;  // empty: not set
    std::string uiLargeSprite;    // empty: not set
    std::string displayName;      // string-table key
    int32_t frequency = 0;        // weight in the random pool

    // The name in the current language, through `translate`.
    std::string GetDisplayName() const;
    const std::string& GetUiLargeSprite() const { return uiLargeSprite.empty() ? uiSmallSprite : uiLargeSprite; }
    const std::string& GetGameBoardSprite() const {
        return gameBoardSprite.empty() ? uiSmallSprite : gameBoardSprite;
    }
    // "InstantBingo : 5", for logs.
    std::string ToString() const;

    // Translation of string-table keys, installed by the localization layer
    // at start-up (it builds on this module, so it plugs itself in here).
    // Until then names are shown as their keys.
    static std::function<std::string(const std::string& key)> translate;
};

struct PowerupDatabase {
    std::vector<PowerupDatabaseItem> items;

    // The entry at `index`, or nullptr when out of range.
    const PowerupDatabaseItem* GetItem(int32_t index) const;
};
