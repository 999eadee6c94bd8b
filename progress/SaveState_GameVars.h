#pragma once
// SaveState_GameVars: the player's whole saved progress as one plain record.
//
// Owned by GameVars::bingo for the whole process; screens and the round edit
// its fields directly and it is written whole to the save file. The field
// order below is the key order of the file: never reorder, only append.
//
// Four progress slots (land x quest path), each one ProgressSlot record; in
// the file each slot's seven keys come first, slot by slot.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Localization_Language.h"
#include "progress/SerializableArray.h"

// One progress slot: a land and a quest path with its pictures, level
// bonuses, bingos and map position.
struct ProgressSlot {
    SerializableBoolArray imageHasBeenViewed;
    SerializableBoolArray levelBonusesHaveBeenTaken;
    SerializableIntArray currentImageRevealedItems;
    int32_t currentImageBeingRevealed = 0;
    int32_t numBingos = 0;
    int32_t lastHighestLevelUnlocked = 0;
    float levelSelectMapPosition = 0.f;

    bool operator==(const ProgressSlot&) const = default;
};

struct SaveState_GameVars {
    // Slot 0-3 in land-major order (land 0 two cards, land 0 four cards,
    // land 1 two cards, land 1 four cards). In the file the first slot's
    // keys have no suffix, the others end in _path2, _path3, _path4.
    static constexpr int kNumSlots = 4;
    std::array<ProgressSlot, kNumSlots> slots;

    SerializableIntArray landTokens;
    int32_t maxLandUnlocked = 0;
    int32_t numPuzzlePiecesOwned = 0;
    int32_t numTreasureOwned = 0;
    int32_t numKeys = 0;
    int32_t numLuckyCharmsOwned = 0;
    int32_t dailyBingoNumberLastDay = 0;
    int32_t currentCallSpeedIndex = 1;
    bool hasShownGameComplete = false;
    bool hasShownFirstTimeHelp = false;
    bool hasShownIngameHelp = false;
    int32_t cash = 0;
    float sfxVolume = 0.f;
    float musicVolume = 0.f;
    float voVolume = 0.f;
    bool beenRated = false;
    int32_t numRatingStarts = 0;
    Localization_Language currentLanguage = Localization_Language::English;
    SerializableIntArray statsLevels;
    int32_t zoneIndex = 0;
    int32_t questPathIndex = 0;
    int32_t questSetIndex = 0;

    // Compact JSON, every field in declaration order, lists as
    // {"list":[...],"def":...}, the language as its integer.
    std::string ToJson() const;

    // Overwrites the record from `j`: present keys replace values, missing
    // keys keep theirs, unknown keys are ignored. A key whose value has the
    // wrong JSON type keeps its current value too. Returns false (with an
    // error log line naming the problem) when the text is not a JSON object
    // or some value could not be read.
    bool FromJson(std::string_view j);

    // What a load made of the text: every present key read, some keys kept
    // their values (wrong type, or a list cut at kMaxListLength), or the
    // text is no JSON object and nothing was read.
    enum class LoadResult { Whole, Partial, NotAnObject };
    LoadResult Load(std::string_view j);
    // No real list comes near it (80 levels, 20 pictures, a few dozen
    // statistics); a longer one is cut here rather than taking the memory.
    static constexpr size_t kMaxListLength = 1000;

    bool operator==(const SaveState_GameVars&) const = default;
};
