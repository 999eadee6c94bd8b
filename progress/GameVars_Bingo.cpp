/*
 * Keeps the bingo record on disk and answers progression questions from it. LoadLocal decides
 * through saveBlock_ whether SaveLocal may write for the rest of the session, so a load has to
 * come before the first save for that protection to work. Loaded values pass through the two clamp
 * methods before the rules use them. The unlock rules combine the record with tuning values from
 * GlobalDatabase, and the per-slot accessors turn the current land and quest path into one of the
 * progress slots on every call, so changing either redirects them at once.
 */
#include "progress/GameVars_Bingo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "core/Device.h"
#include "core/Files.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "progress/SaveFileAside.h"
#include "util/Saturating.h"
#include "util/ZvRandom.h"

namespace {

// English names of the device languages the game has texts for.
constexpr std::pair<const char*, Localization_Language> kDeviceLanguages[] = {
    {"Bulgarian", Localization_Language::Bulgarian}, {"Czech", Localization_Language::Czech},
    {"Danish", Localization_Language::Danish},       {"Dutch", Localization_Language::Dutch},
    {"English", Localization_Language::English},     {"French", Localization_Language::French},
    {"German", Localization_Language::German},       {"Hungarian", Localization_Language::Hungarian},
    {"Italian", Localization_Language::Italian},     {"Korean", Localization_Language::Korean},
    {"Portuguese", Localization_Language::Portuguese}, {"Russian", Localization_Language::Russian},
    {"Spanish", Localization_Language::Spanish},
};

// Indexed by land * 2 + path, the same order as the progress slots.
constexpr const char* kQuestFolders[] = {"Sets/Set1/", "Sets/Set2/", "Sets/Set3/", "Sets/Set4/"};

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysFromYear1ToEpoch = 719162;

}  // namespace

// ---- the save file ------------------------------------------------------------

bool GameVars_Bingo::SaveLocal() {
    const std::string name = SaveData::GetSaveFullName(chunkName, saveFileVersion);
    // The block is tested before anything touches the disk, so a blocked save does not even create
    // the folder.
    switch (saveBlock_) {
        case SaveBlock::None: break;
        case SaveBlock::Unreadable:
            core::logDebug("not saving over the unreadable save file " + name);
            return false;
        case SaveBlock::Unusable:  // told once at start-up
            return false;
    }
    const std::string text = saveState.ToJson();
    const std::string folder = SaveData::GetSaveFilePathName();
    // On a first run the save folder does not exist yet; it has to be there before the file can be
    // written.
    if (!core::files::exists(folder)) {
        core::files::createDirectories(folder);
        core::logDebug("CREATING FOLDER AT " + folder);
    }
    if (!core::files::writeTextAtomic(name, text)) {
        core::logError("could not save the game to " + name + "; the previous save is kept");
        return false;
    }
    return true;
}

// Unusable stays in force: starting a new game does not make the folder able to hold the file.
void GameVars_Bingo::AllowSaveOverUnreadable() {
    if (saveBlock_ == SaveBlock::Unreadable) saveBlock_ = SaveBlock::None;
}

void GameVars_Bingo::LoadLocal() {
    namespace fs = std::filesystem;
    const std::string name = SaveData::GetLoadFullName(chunkName, loadFileVersion);
    // Each load judges the file afresh. Later steps raise the block with std::max, which relies on
    // the enum order None < Unreadable < Unusable, so a lesser problem never lowers a worse one.
    saveBlock_ = SaveBlock::None;
    // The data folder's own trouble is told by the start-up; a save folder
    // or save path that cannot hold the file is told here, once.
    if (!core::files::persistentDataProblem().empty()) {
        // An unusable folder stops saving but not loading: the steps below still try to read an
        // existing file.
        saveBlock_ = SaveBlock::Unusable;
    } else if (const std::string problem = core::files::exists(SaveData::GetSaveFilePathName())
                                               ? core::files::folderProblem(SaveData::GetSaveFilePathName())
                                               : std::string();
               !problem.empty()) {
        core::logError("the save folder " + SaveData::GetSaveFilePathName() + " cannot be used: " + problem +
                       "; progress is not kept this session");
        saveBlock_ = SaveBlock::Unusable;
    }
    // The error_code overload reports trouble through `ec` instead of throwing. A missing file is
    // the normal first start: the record keeps its values, and saving stays allowed unless the
    // folder was found unusable above.
    std::error_code ec;
    const fs::file_status st = fs::status(name, ec);
    if (st.type() == fs::file_type::not_found) {
        core::logDebug("Load file doesnt exist " + name);
        return;
    }
    if (st.type() == fs::file_type::directory) {
        // Unusable here means the folder trouble has already been told, so a second message is
        // skipped.
        if (saveBlock_ != SaveBlock::Unusable)
            core::logError("the save file " + name + " is a folder; progress is not kept this session");
        saveBlock_ = SaveBlock::Unusable;
        return;
    }
    // The size is checked before reading, so an enormous file is never pulled into memory. If it
    // cannot be moved aside it still sits at the save path, and the block keeps SaveLocal from
    // replacing it.
    if (const uintmax_t size = fs::file_size(name, ec); !ec && size > kMaxSaveFileBytes) {
        const std::string aside = SaveFileAside::Keep(name, SaveFileAside::How::Move);
        core::logError("save file " + name + " holds " + std::to_string(size) + " bytes, far more than a save; " +
                       (aside.empty() ? "it is not written over this session" : "kept as " + aside));
        if (aside.empty()) saveBlock_ = std::max(saveBlock_, SaveBlock::Unreadable);
        return;
    }
    const std::optional<std::string> text = core::files::readText(name);
    if (!text) {
        // Copied rather than moved, so the original stays in place and a later start can try it
        // again. The block is set even if the copy succeeds.
        const std::string aside = SaveFileAside::Keep(name, SaveFileAside::How::Copy);
        core::logError("could not read the save file " + name + (aside.empty() ? "" : "; a copy is kept as " + aside) +
                       "; it is not written over this session");
        saveBlock_ = std::max(saveBlock_, SaveBlock::Unreadable);
        return;
    }
    // An empty file holds nothing to preserve: the record stays as it was and the next save may
    // replace the file.
    if (text->empty()) return;
    const SaveState_GameVars::LoadResult result = saveState.Load(*text);
    // Clamping runs for every load result and before the write-back below, so a partly loaded
    // record is saved with values already in range.
    ClampSettings();
    ClampCounts();
    switch (result) {
        case SaveState_GameVars::LoadResult::Whole: return;
        case SaveState_GameVars::LoadResult::NotAnObject: {
            // Nothing came from it: out of the way, and play goes on.
            const std::string aside = SaveFileAside::Keep(name, SaveFileAside::How::Move);
            // An empty name means the move failed and the damaged file is still at the save path,
            // where the next save would overwrite it.
            if (aside.empty()) {
                core::logError("save file " + name + " could not be read and could not be kept aside; it is not "
                               "written over this session");
                saveBlock_ = std::max(saveBlock_, SaveBlock::Unreadable);
            } else {
                core::logError("save file " + name + " could not be read; kept as " + aside);
            }
            return;
        }
        case SaveState_GameVars::LoadResult::Partial: {
            // What did load must not live only in memory: a session that
            // ends before the next save would otherwise lose all of it.
            const std::string aside = SaveFileAside::Keep(name, SaveFileAside::How::Copy);
            // Without a copy, the write-back would destroy the fields that did not load, so saving
            // is blocked instead.
            if (aside.empty()) {
                core::logError("save file " + name + " could not be read fully nor kept aside; it is not written "
                               "over this session");
                saveBlock_ = std::max(saveBlock_, SaveBlock::Unreadable);
                return;
            }
            core::logError("save file " + name + " could not be read fully; kept as " + aside +
                           ", the fields that loaded are saved");
            // SaveLocal checks the block itself, so nothing is written here if the folder was
            // found unusable earlier.
            SaveLocal();
            return;
        }
    }
}

// A save edited by hand (or by an older build) may hold settings outside
// what the game can show; they load as the nearest value it can.
void GameVars_Bingo::ClampSettings() {
    // Works for floats and integers alike: a volume of 1.5 becomes 1, a call speed of -4 becomes
    // -1. NaN also differs from itself, so the test below sees it as changed and logs it.
    auto clampTo = [](auto& v, auto lo, auto hi, const char* name) {
        // NaN compares false both ways; it becomes the upper end.
        const auto c = (v >= lo && v <= hi) ? v : (v < lo ? lo : hi);
        if (c != v) {
            core::logError(std::string("save file: ") + name + " " + std::to_string(v) + " is out of range, using " +
                           std::to_string(c));
            v = c;
        }
    };
    clampTo(saveState.musicVolume, 0.f, 1.f, "musicVolume");
    clampTo(saveState.sfxVolume, 0.f, 1.f, "sfxVolume");
    clampTo(saveState.voVolume, 0.f, 1.f, "voVolume");
    clampTo(saveState.currentCallSpeedIndex, kMinCallSpeedIndex, kMaxCallSpeedIndex, "currentCallSpeedIndex");
}

void GameVars_Bingo::ClampCounts() {
    auto clampTo = [](int32_t& v, int32_t lo, int32_t hi, const std::string& name) {
        const int32_t c = std::clamp(v, lo, hi);
        if (c == v) return;
        core::logError("save file: " + name + " " + std::to_string(v) + " is out of range, using " +
                       std::to_string(c));
        v = c;
    };
    auto clampList = [&](SerializableIntArray& a, const std::string& name) {
        for (size_t i = 0; i < a.list.size(); ++i) clampTo(a.list[i], 0, kMaxCount, name + "[" + std::to_string(i) + "]");
    };
    SaveState_GameVars& s = saveState;
    // Suffixes tell the slots apart in the log: slot 2, which is land 1 with path 0, reports as
    // "numBingos_path3".
    static const char* const kSuffix[numProgressSlots] = {"", "_path2", "_path3", "_path4"};
    for (int32_t slot = 0; slot < numProgressSlots; ++slot) {
        ProgressSlot& f = s.slots[static_cast<size_t>(slot)];
        const std::string suffix = kSuffix[slot];
        clampTo(f.numBingos, 0, kMaxCount, "numBingos" + suffix);
        // The upper ends here are inclusive, one past the last index: pictures run from 0 to 19,
        // yet 20 is accepted, and a highest level equal to totalLevels is what IsGameComplete
        // looks for.
        clampTo(f.currentImageBeingRevealed, 0, numImages, "currentImageBeingRevealed" + suffix);
        clampTo(f.lastHighestLevelUnlocked, 0, totalLevels, "lastHighestLevelUnlocked" + suffix);
    }
    // Pointers to members let one loop clamp the plain counters. The first entry spells out
    // std::pair so that the list's element type can be deduced; a new counter of the same type
    // needs just another row.
    for (auto [field, name] : {std::pair{&SaveState_GameVars::cash, "cash"},
                               {&SaveState_GameVars::numPuzzlePiecesOwned, "numPuzzlePiecesOwned"},
                               {&SaveState_GameVars::numTreasureOwned, "numTreasureOwned"},
                               {&SaveState_GameVars::numKeys, "numKeys"},
                               {&SaveState_GameVars::numLuckyCharmsOwned, "numLuckyCharmsOwned"},
                               {&SaveState_GameVars::numRatingStarts, "numRatingStarts"}})
        clampTo(s.*field, 0, kMaxCount, name);
    clampTo(s.maxLandUnlocked, 0, NumLands, "maxLandUnlocked");
    clampList(s.landTokens, "landTokens");
    clampList(s.statsLevels, "statsLevels");
}

// ---- general rules -------------------------------------------------------------

const GameplaySettings& GameVars_Bingo::GameplaySettings() const {
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // Path 0 plays by the two-card tuning and any other path by the four-card one. IsGameComplete
    // repeats this choice by slot parity, so the two must change together.
    return saveState.questPathIndex == 0 ? db.settings_2cards : db.settings_4cards;
}

bool GameVars_Bingo::IsLuckyCharmActive() const { return saveState.numLuckyCharmsOwned > 0; }

int32_t GameVars_Bingo::GetBallsPerGame() const {
    const ::GameplaySettings& s = GameplaySettings();
    // The land index is added as extra balls: land 1 gives one more ball than land 0 under the
    // same settings.
    return (IsLuckyCharmActive() ? s.BallsPerGame_LuckyCharm : s.BallsPerGame) + saveState.questSetIndex;
}

namespace {
// A cost past the int range (extreme tuning) would wrap into a negative,
// unlocked one through a plain cast; it saturates instead. Not a number
// never unlocks.
int32_t CostToInt(float sum) {
    // The largest int32_t has no exact float and would round up to 2147483648, so the comparison
    // uses that value with >=. Casting a float at or beyond it is undefined behaviour.
    if (std::isnan(sum) || sum >= 2147483648.f) return std::numeric_limits<int32_t>::max();
    if (sum <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
}  // namespace

// Sums a step that itself grows, by an amount that grows too. With Vel 10, Acc 2 and Acc1 1 the
// steps are 10, 12 and 15, so levels 1, 2 and 3 cost 10, 22 and 37 bingos in total. Level 0 and
// below are free.
int32_t GameVars_Bingo::BingosToUnlockLevel(const ::GameplaySettings& s, int32_t levelIndex) {
    if (levelIndex <= 0) return 0;
    // Single precision, in this order: the rounding is part of the rule.
    float v = s.LevelBingos_Vel;
    float a = s.LevelBingos_Acc;
    const float a1 = s.LevelBingos_Acc1;
    float sum = 0.f;
    for (int32_t i = 0; i < levelIndex; ++i) {
        sum = v + sum;
        v = a + v;
        a = a1 + a;
    }
    return CostToInt(sum);
}

// Returns the level before the first one that costs too much. With costs 10, 22 and 37, 25 bingos
// fail at level 3 and give 2. The result is not capped at totalLevels, and IsGameComplete depends
// on that to see the index after the last level. The loop limit ends the search when the costs
// never overtake the count.
int32_t GameVars_Bingo::HighestUnlockedLevel(const ::GameplaySettings& s, int32_t numBingos) {
    // Running sum instead of recomputing each level's series from scratch;
    // the additions are the same, in the same order, so the costs match.
    float v = s.LevelBingos_Vel;
    float a = s.LevelBingos_Acc;
    const float a1 = s.LevelBingos_Acc1;
    float sum = 0.f;
    for (int32_t index = 0; index < 1000; ++index) {
        const int32_t cost = index == 0 ? 0 : CostToInt(sum);
        if (numBingos < cost) return index == 0 ? 0 : index - 1;
        sum = v + sum;
        v = a + v;
        a = a1 + a;
    }
    return 0;  // a series that never grows past the bingos unlocks nothing sensible
}

int32_t GameVars_Bingo::GetBingosToUnlockLevel(int32_t levelIndex) const {
    return BingosToUnlockLevel(GameplaySettings(), levelIndex);
}

int32_t GameVars_Bingo::GetHighestUnlockedLevel() { return HighestUnlockedLevel(GameplaySettings(), GetNumBingos()); }

// Land 0 is open from the start. Tokens for land n sit at entry n - 1, so land 1 opens when entry
// 0 reaches 1000.
bool GameVars_Bingo::IsLandSetUnlocked(int32_t index) {
    if (index == 0) return true;
    return saveState.landTokens.Get(index - 1) >= NumLandTokensRequired;
}

// Any land or path other than 0 counts as 1, so the index always fits the table. SlotIndex
// differs: it rejects lands other than 0 and 1.
std::string GameVars_Bingo::GetQuestFilePathBase(int32_t questSet, int32_t questPath) {
    const int32_t slot = (questSet == 0 ? 0 : 2) + (questPath == 0 ? 0 : 1);
    return kQuestFolders[slot];
}

std::string GameVars_Bingo::GetCurrentQuestFilePathBase() const {
    return GetQuestFilePathBase(saveState.questSetIndex, saveState.questPathIndex);
}

// Gives a dauber index just when the level step enters a new group of four, otherwise -1: level 3
// to 4 gives 1, level 4 to 5 gives -1. A negative previous level needs its own test because -1 / 4
// truncates to 0 and would look like the first group.
int32_t GameVars_Bingo::GetDauberForLevelIndex(int32_t previousLevelIndex, int32_t levelIndex) {
    const int32_t dauber = levelIndex / 4;
    if (previousLevelIndex < 0 || previousLevelIndex / 4 != dauber) return dauber;
    return -1;
}

// Path 1 starts 20 entries further on, so its index 3 is entry 23. The hook receives this shifted
// entry, and an empty answer falls through to the defaults.
std::string GameVars_Bingo::GetDauberSprite(int32_t currentQuestPath, int32_t index) {
    const int32_t entry = currentQuestPath == 1 ? index + 20 : index;
    if (customDauberSprite) {
        std::string custom = customDauberSprite(entry);
        if (!custom.empty()) return custom;
    }
    const auto& defaults = GlobalDatabase::GetAsset().bingoGlobalDatabase.defaultDauberSprites;
    if (entry < 0 || static_cast<size_t>(entry) >= defaults.size()) return {};
    return defaults[static_cast<size_t>(entry)];
}

std::string GameVars_Bingo::GetDauberSpriteUsingQuest(int32_t index) const {
    return GetDauberSprite(saveState.questPathIndex, index);
}

std::chrono::system_clock::time_point GameVars_Bingo::GetUTCDateTimeNow() {
    using namespace std::chrono;
    return core::device::utcNow() + days(dateTimeDayOffset) + hours(dateTimeHourOffset) +
           minutes(dateTimeMinuteOffset) + seconds(dateTimeSecondOffset);
}

int32_t GameVars_Bingo::UTCDayIndexOf(std::chrono::system_clock::time_point t) {
    // floor rounds towards the past, so moments before 1970 also land on the right day, where a
    // plain cast would round them towards zero. 1970-01-01 itself gives 719162.
    const auto sinceEpoch = std::chrono::floor<std::chrono::days>(t.time_since_epoch());
    return static_cast<int32_t>(sinceEpoch.count() + kDaysFromYear1ToEpoch);
}

int32_t GameVars_Bingo::GetUTCDayIndex() { return UTCDayIndexOf(GetUTCDateTimeNow()); }

// Compares whole UTC days, so availability changes at UTC midnight and not 24 hours after the last
// use. Setting the clock back does not make it available again, while the reset value 0 does.
bool GameVars_Bingo::IsDailyBingoNumberAvailable() const {
    return saveState.dailyBingoNumberLastDay < GetUTCDayIndex();
}

// Each table index is repeated as often as its frequency, so a uniform pick becomes a weighted
// one: frequencies 3, 0 and 1 give the pool 0, 0, 0, 2.
std::vector<int32_t> GameVars_Bingo::InitPowerupSelection() const {
    std::vector<int32_t> pool;
    const auto& items = GlobalDatabase::GetAsset().powerupDatabase.items;
    for (size_t i = 0; i < items.size(); ++i) {
        for (int32_t k = 0; k < items[i].frequency; ++k) pool.push_back(static_cast<int32_t>(i));
    }
    return pool;
}

// Returns the stored powerup index, not the position in the pool. Callers must test for -1 before
// indexing the powerup table with it.
int32_t GameVars_Bingo::PickPowerupFromSelection(const std::vector<int32_t>& list) {
    if (list.empty()) {
        core::logError("powerup pool is empty: every powerup has frequency 0");
        return -1;
    }
    return list[static_cast<size_t>(ZvRandom::RandBetweenInt(0, static_cast<int32_t>(list.size()) - 1))];
}

void GameVars_Bingo::AddStat(GlobalStat stat, int32_t amt) {
    const auto i = static_cast<int32_t>(stat);
    // Saturates at the int32_t limits instead of wrapping.
    saveState.statsLevels.Set(i, saturating::add(saveState.statsLevels.Get(i), amt));
}

bool GameVars_Bingo::IsGameComplete() const {
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    for (int32_t slot = 0; slot < numProgressSlots; ++slot) {
        // Even slots are path 0 and odd slots path 1, which follows from SlotIndex.
        const ::GameplaySettings& settings = (slot % 2 == 0) ? db.settings_2cards : db.settings_4cards;
        // A level is complete once the one after it is open, so the last level
        // (totalLevels - 1) is complete when the highest open index reaches totalLevels.
        if (HighestUnlockedLevel(settings, SlotOf(saveState, slot)->numBingos) < totalLevels) return false;
    }
    return true;
}

// Changes the record in memory alone; the save file keeps the old game until the next SaveLocal.
// The save block is not lifted here either, that is left to AllowSaveOverUnreadable. The volumes
// reach the mixer when GameVars::DoReset sends them afterwards.
void GameVars_Bingo::InitForGame() {
    SaveState_GameVars& s = saveState;
    for (ProgressSlot& slot : s.slots) slot = {};
    s.landTokens = {};
    s.numTreasureOwned = 0;
    s.numKeys = 0;
    s.numLuckyCharmsOwned = 0;
    s.dailyBingoNumberLastDay = 0;
    s.maxLandUnlocked = 0;
    s.numPuzzlePiecesOwned = 0;
    s.hasShownIngameHelp = false;
    s.currentCallSpeedIndex = 1;
    s.questSetIndex = 0;
    s.questPathIndex = 0;
    s.cash = GameVars::initialCash;
    s.beenRated = false;
    s.sfxVolume = 1.f;
    s.musicVolume = 1.f;
    s.voVolume = 1.f;
    s.numRatingStarts = 0;
    s.currentLanguage = Localization_Language::English;

    const std::string device = core::device::systemLanguage();
    core::logDebug("current language " + device);
    // The name must match exactly, including case. A device language that is not in the table
    // leaves the English set above.
    for (const auto& [name, language] : kDeviceLanguages) {
        if (device == name) s.currentLanguage = language;
    }
}

// ---- progress slots -------------------------------------------------------------

int32_t GameVars_Bingo::SlotIndex(int32_t questSet, int32_t questPath) {
    if (questSet != 0 && questSet != 1) return -1;
    return questSet * 2 + (questPath == 0 ? 0 : 1);
}

ProgressSlot* GameVars_Bingo::SlotOf(SaveState_GameVars& s, int32_t slot) {
    return slot >= 0 && slot < SaveState_GameVars::kNumSlots ? &s.slots[static_cast<size_t>(slot)] : nullptr;
}

// The cast lets both versions share one bounds check; the slot is not modified, and the const
// return type keeps callers from doing so.
const ProgressSlot* GameVars_Bingo::SlotOf(const SaveState_GameVars& s, int32_t slot) {
    return SlotOf(const_cast<SaveState_GameVars&>(s), slot);  // the same lookup, handed out read-only
}

int32_t GameVars_Bingo::GetNumBingos() const {
    const ProgressSlot* f = CurrentSlot();
    return f ? f->numBingos : 0;
}
// No range check is made here; LoadLocal clamps the stored count the next time the save is read.
void GameVars_Bingo::SetNumBingos(int32_t value) {
    if (ProgressSlot* f = CurrentSlot()) f->numBingos = value;
}
int32_t GameVars_Bingo::GetLastHighestLevelUnlocked() const {
    const ProgressSlot* f = CurrentSlot();
    return f ? f->lastHighestLevelUnlocked : 0;
}
void GameVars_Bingo::SetLastHighestLevelUnlocked(int32_t value) {
    if (ProgressSlot* f = CurrentSlot()) f->lastHighestLevelUnlocked = value;
}
float GameVars_Bingo::GetLevelSelectMapPosition() const {
    const ProgressSlot* f = CurrentSlot();
    return f ? f->levelSelectMapPosition : 0.f;
}
void GameVars_Bingo::SetLevelSelectMapPosition(float val) {
    if (ProgressSlot* f = CurrentSlot()) f->levelSelectMapPosition = val;
}
int32_t GameVars_Bingo::GetCurrentImageBeingRevealed() const {
    const ProgressSlot* f = CurrentSlot();
    return f ? f->currentImageBeingRevealed : 0;
}
void GameVars_Bingo::SetCurrentImageBeingRevealed(int32_t value) {
    if (ProgressSlot* f = CurrentSlot()) f->currentImageBeingRevealed = value;
}
// The pointer leads straight into the record, so edits through it are saved with the next
// SaveLocal. It is null when the land has no slot, and it stays with its slot if the current land
// or path changes later, so fetch it again after a switch.
SerializableIntArray* GameVars_Bingo::GetCurrentImageRevealedItems() {
    ProgressSlot* f = CurrentSlot();
    return f ? &f->currentImageRevealedItems : nullptr;
}
// Assigns an empty list in place, so a pointer from GetCurrentImageRevealedItems stays valid and
// sees the cleared list.
void GameVars_Bingo::ResetCurrentImageRevealedItems() {
    if (ProgressSlot* f = CurrentSlot()) f->currentImageRevealedItems = {};
}
void GameVars_Bingo::SetImageBeenViewed(int32_t imageIndex, bool hasBeenViewed) {
    if (ProgressSlot* f = CurrentSlot()) f->imageHasBeenViewed.Set(imageIndex, hasBeenViewed);
}
bool GameVars_Bingo::HasLevelBonusBeenTaken(int32_t levelIndex) {
    ProgressSlot* f = CurrentSlot();  // reading grows the list, as the saved file shows
    return f ? f->levelBonusesHaveBeenTaken.Get(levelIndex) : false;
}
// The mark lasts until InitForGame clears the whole slot.
void GameVars_Bingo::SetTakenPrize(int32_t levelIndex) {
    if (ProgressSlot* f = CurrentSlot()) f->levelBonusesHaveBeenTaken.Set(levelIndex, true);
}
void GameVars_Bingo::SetImageBeenViewed(int32_t set, int32_t path, int32_t imageIndex, bool hasBeenViewed) {
    ProgressSlot* f = SlotOf(saveState, SlotIndex(set, path));
    // A negative picture index is ignored in the same way as a land without a slot.
    if (f && imageIndex >= 0) f->imageHasBeenViewed.Set(imageIndex, hasBeenViewed);
}
// Casting const away is valid as long as the object itself was not declared const, as with
// GameVars::bingo. Because a read can change the record, this must not be treated as free of side
// effects.
bool GameVars_Bingo::HasImageBeenViewed(int32_t set, int32_t path, int32_t imageIndex) const {
    // Reading grows the list (the saved file shows it), so the lookup is not a read-only one.
    ProgressSlot* f = SlotOf(const_cast<SaveState_GameVars&>(saveState), SlotIndex(set, path));
    return f && imageIndex >= 0 && f->imageHasBeenViewed.Get(imageIndex);
}
// Addresses the slot by land and path, so the current selection neither matters nor changes.
void GameVars_Bingo::SetImageBeingRevealed(int32_t set, int32_t path, int32_t value) {
    if (ProgressSlot* f = SlotOf(saveState, SlotIndex(set, path))) f->currentImageBeingRevealed = value;
}
int32_t GameVars_Bingo::GetImageBeingRevealed(int32_t set, int32_t path) const {
    const ProgressSlot* f = SlotOf(saveState, SlotIndex(set, path));
    return f ? f->currentImageBeingRevealed : 0;
}
