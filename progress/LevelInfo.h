#pragma once
// LevelInfo: the name and pictures of one background zone of the round.
// A plain record of GlobalDatabase::levelInfo; pictures are content names.
#include <optional>
#include <string>
#include <vector>

struct LevelInfo {
    std::string levelName;
    std::optional<std::vector<std::string>> imageSprites;  // nullopt: no list at all

    // "name (3)", or "name(0)" without a picture list (as the logs always showed it).
    std::string ToString() const;
};
