#pragma once
// GlobalDatabase: the one authored data asset of the game's tuning, loaded
// from the built-in resource "GlobalDatabase" (resources/GlobalDatabase.json)
// on first use and cached for the process.
//
// Values missing from the resource keep the defaults of the records (zeros
// and empty lists); a malformed resource is logged and leaves those defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/BingoGlobalDatabase.h"
#include "progress/LevelInfo.h"
#include "progress/PowerupDatabase.h"

struct GlobalDatabase {
    BingoGlobalDatabase bingoGlobalDatabase;
    PowerupDatabase powerupDatabase;
    std::vector<LevelInfo> levelInfo;
    std::vector<int32_t> pictureRevealSizes;  // jigsaw pieces per side, per picture
    std::string treasureSprite;
    std::string uiMusicClip;
    std::string audioMixer;

    // The cached asset, loaded on first use. Returned mutable so tests can
    // tune it; game code only reads it.
    static GlobalDatabase& GetAsset();
    // Replaces the cached asset (tests, tools).
    static void SetAsset(GlobalDatabase db);

    // Parses the resource text; nullopt (with an error log line) when it is
    // not a JSON object. Fields of the wrong type keep their defaults and
    // are logged.
    static std::optional<GlobalDatabase> FromJson(std::string_view text);

    // The values a round cannot do without that are missing or unusable
    // (powerups, their prices and chest prizes are not among them: their
    // screens close their slots and the way on stays open)
    // ("bingoGlobalDatabase.TimeForNextBall", ...); empty when rounds can
    // be played. GetAsset logs each one when it loads the resource.
    std::vector<std::string> MissingRequired() const;
    bool UsableForRounds() const { return MissingRequired().empty(); }
};
