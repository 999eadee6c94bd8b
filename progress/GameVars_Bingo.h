#pragma once
// GameVars_Bingo: the bingo game's variables and every progression rule —
// unlock costs, lands, balls per round, daubers, the daily wheel, content
// folders, picture bookkeeping and the weighted powerup pool.
//
// One instance lives for the whole process as GameVars::bingo; it owns the
// saved record `saveState`, which it resets, loads and saves. Per-slot
// accessors pick the progress slot of the current land and quest path; a
// land other than 0 or 1 selects no slot (reads give 0, writes are ignored).
#include <chrono>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/GameplaySettings.h"
#include "progress/GlobalStat.h"
#include "progress/PowerupType.h"
#include "progress/SaveState_GameVars.h"

class GameVars_Bingo {
public:
    using PowerupType = ::PowerupType;

    static constexpr const char* chunkName = "GameVars";
    static constexpr int32_t saveFileVersion = 1;
    static constexpr int32_t loadFileVersion = 1;
    static constexpr int32_t numImages = 20;
    static constexpr int32_t NumLands = 2;
    static constexpr int32_t NumLandTokensRequired = 1000;
    static inline int32_t NumLandTokensPerCard = 3;  // the developer start may change it
    static constexpr int32_t numProgressSlots = 4;

    // Offsets added to the UTC clock; test hooks, the game never sets them.
    static inline int32_t dateTimeDayOffset = 0;
    static inline int32_t dateTimeHourOffset = 0;
    static inline int32_t dateTimeMinuteOffset = 0;
    static inline int32_t dateTimeSecondOffset = 0;

    int32_t currentDauber = 0;
    int32_t currentLevelIndex = 0;
    int32_t totalLevels = 80;
    std::vector<int32_t> levelPowerups;  // powerup table indexes for the coming round
    bool isPlayingMegaBingo = false;
    SaveState_GameVars saveState;

    // ---- the save file ----
    // Writes the record through a temporary file and a rename; false (and an
    // error log line) when it could not be written, the old file untouched.
    bool SaveLocal();
    // Reads the save file over the record; a file that is not a whole save
    // is logged and kept aside (SaveFileAside) before anything can save over
    // it:
    //  - no JSON object, or larger than kMaxSaveFileBytes: moved aside, play
    //    goes on from the reset values;
    //  - some fields unreadable: copied aside, and the fields that did load
    //    are written back at once, so they survive the session ending early;
    //  - the file cannot be read at all: never written over this session,
    //    unless the player starts a new game (AllowSaveOverUnreadable).
    // A save folder that cannot hold the file is logged once here, and the
    // saves of the session then fail quietly.
    void LoadLocal();
    // Brings the volumes (0 ... 1) and the call speed (-1 ... 3) of the
    // record into range, with a log line for each value changed.
    void ClampSettings();
    // Brings every count (coins, bingos, keys, statistics ...) into
    // 0 ... kMaxCount and the slots' picture and level marks into their
    // ranges, so no later addition can overflow; logs each value changed.
    void ClampCounts();
    static constexpr int32_t kMinCallSpeedIndex = -1;
    static constexpr int32_t kMaxCallSpeedIndex = 3;
    static constexpr int32_t kMaxCount = 999'999'999;
    // A late-game save is a few kilobytes; far past that it is not one.
    static constexpr uintmax_t kMaxSaveFileBytes = 1 << 20;
    // Starting over on purpose may replace a save that could not be read.
    void AllowSaveOverUnreadable();
    enum class SaveBlock { None, Unreadable, Unusable };
    SaveBlock saveBlock() const { return saveBlock_; }

    // ---- general rules ----
    const ::GameplaySettings& GameplaySettings() const;
    bool IsLuckyCharmActive() const;
    int32_t GetBallsPerGame() const;
    int32_t GetBingosToUnlockLevel(int32_t levelIndex) const;
    int32_t GetHighestUnlockedLevel();
    bool IsLandSetUnlocked(int32_t index);
    int32_t GetCurrentLand() const { return saveState.questSetIndex; }
    void SetCurrentLand(int32_t set) { saveState.questSetIndex = set; }
    int32_t GetCurrentQuestPath() const { return saveState.questPathIndex; }

    static std::string GetQuestFilePathBase(int32_t questSet, int32_t questPath);
    std::string GetCurrentQuestFilePathBase() const;
    static std::string GetSet1FilePathBase() { return "Sets/Set1/"; }

    static int32_t GetDauberForLevelIndex(int32_t previousLevelIndex, int32_t levelIndex);
    static int32_t GetMaxDauberForLevelIndex(int32_t levelIndex) { return levelIndex / 4; }
    // Dauber mark picture of quest path `currentQuestPath` (entries 0-19 for
    // path 0, 20-39 for path 1): a custom one from `customDauberSprite` when
    // that hook has one, else the authored default. Empty when neither has it.
    static std::string GetDauberSprite(int32_t currentQuestPath, int32_t index);
    std::string GetDauberSpriteUsingQuest(int32_t index) const;
    // Custom dauber pictures, installed by the image preloader when it
    // exists; returns an empty name when it holds none for `index`.
    static inline std::function<std::string(int32_t index)> customDauberSprite;

    static std::chrono::system_clock::time_point GetUTCDateTimeNow();
    // Whole days from 0001-01-01 00:00 UTC to GetUTCDateTimeNow().
    static int32_t GetUTCDayIndex();
    static int32_t UTCDayIndexOf(std::chrono::system_clock::time_point t);
    bool IsDailyBingoNumberAvailable() const;

    std::vector<int32_t> InitPowerupSelection() const;
    // A uniformly random element of `list`; -1 (with an error log line) for
    // an empty pool, which only badly authored content produces.
    static int32_t PickPowerupFromSelection(const std::vector<int32_t>& list);

    void AddStat(GlobalStat stat, int32_t amt);

    // Every one of the four progress slots has all its levels complete
    // (each slot's highest unlocked level is past its last level).
    bool IsGameComplete() const;

    // The reset of a new game; keeps the lifetime statistics, the two
    // shown-once flags and the zone index.
    void InitForGame();

    // ---- current progress slot ----
    int32_t GetNumBingos() const;
    void SetNumBingos(int32_t value);
    int32_t GetLastHighestLevelUnlocked() const;
    void SetLastHighestLevelUnlocked(int32_t value);
    float GetLevelSelectMapPosition() const;
    void SetLevelSelectMapPosition(float val);
    int32_t GetCurrentImageBeingRevealed() const;
    void SetCurrentImageBeingRevealed(int32_t value);
    SerializableIntArray* GetCurrentImageRevealedItems();
    void ResetCurrentImageRevealedItems();
    void SetImageBeenViewed(int32_t imageIndex, bool hasBeenViewed);
    bool HasLevelBonusBeenTaken(int32_t levelIndex);
    void SetTakenPrize(int32_t levelIndex);
    // Picture being revealed in any slot (the gallery shows all four).
    int32_t GetImageBeingRevealed(int32_t set, int32_t path) const;
    void SetImageBeingRevealed(int32_t set, int32_t path, int32_t value);
    // The viewed mark of a picture of any slot: the gallery shows every
    // slot's pictures, so a view counts for the slot the picture belongs to.
    void SetImageBeenViewed(int32_t set, int32_t path, int32_t imageIndex, bool hasBeenViewed);
    bool HasImageBeenViewed(int32_t set, int32_t path, int32_t imageIndex) const;

    // Slot 0-3 in land-major order; nullptr for any other index.
    static ProgressSlot* SlotOf(SaveState_GameVars& s, int32_t slot);
    static const ProgressSlot* SlotOf(const SaveState_GameVars& s, int32_t slot);
    // Slot index of a land and quest path, -1 when the land selects none.
    static int32_t SlotIndex(int32_t questSet, int32_t questPath);

    // The unlock rules of one series, for any quest path and bingo count.
    static int32_t BingosToUnlockLevel(const ::GameplaySettings& s, int32_t levelIndex);
    static int32_t HighestUnlockedLevel(const ::GameplaySettings& s, int32_t numBingos);

private:
    SaveBlock saveBlock_ = SaveBlock::None;
    ProgressSlot* CurrentSlot() { return SlotOf(saveState, CurrentSlotIndex()); }
    const ProgressSlot* CurrentSlot() const { return SlotOf(saveState, CurrentSlotIndex()); }
    int32_t CurrentSlotIndex() const { return SlotIndex(saveState.questSetIndex, saveState.questPathIndex); }
};
