// The save file: its exact format, loading over the reset values, and what
// happens with broken files and failing writes.
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "ProgressFixture.h"
#include "core/Log.h"
#include "progress/AndroidTools.h"
#include "progress/PreferencesScript.h"
#include "progress/SaveFileAside.h"

namespace {

namespace fs = std::filesystem;
using SaveFile = ProgressTest;

// A save as the game writes it, by hand: every key, in order, compact.
const char* kHandWritten =
    R"({"imageHasBeenViewed":{"list":[true,false],"def":false},"levelBonusesHaveBeenTaken":{"list":[],"def":false},)"
    R"("currentImageRevealedItems":{"list":[4,0,7],"def":0},"currentImageBeingRevealed":2,"numBingos":57,)"
    R"("lastHighestLevelUnlocked":14,"levelSelectMapPosition":0.25,)"
    R"("imageHasBeenViewed_path2":{"list":[],"def":false},"levelBonusesHaveBeenTaken_path2":{"list":[false,true],"def":false},)"
    R"("currentImageRevealedItems_path2":{"list":[],"def":0},"currentImageBeingRevealed_path2":0,"numBingos_path2":3,)"
    R"("lastHighestLevelUnlocked_path2":1,"levelSelectMapPosition_path2":0.0,)"
    R"("imageHasBeenViewed_path3":{"list":[],"def":false},"levelBonusesHaveBeenTaken_path3":{"list":[],"def":false},)"
    R"("currentImageRevealedItems_path3":{"list":[],"def":0},"currentImageBeingRevealed_path3":0,"numBingos_path3":0,)"
    R"("lastHighestLevelUnlocked_path3":0,"levelSelectMapPosition_path3":0.0,)"
    R"("imageHasBeenViewed_path4":{"list":[],"def":false},"levelBonusesHaveBeenTaken_path4":{"list":[],"def":false},)"
    R"("currentImageRevealedItems_path4":{"list":[],"def":0},"currentImageBeingRevealed_path4":0,"numBingos_path4":0,)"
    R"("lastHighestLevelUnlocked_path4":0,"levelSelectMapPosition_path4":0.0,)"
    R"("landTokens":{"list":[412],"def":0},"maxLandUnlocked":0,"numPuzzlePiecesOwned":3,"numTreasureOwned":1,)"
    R"("numKeys":2,"numLuckyCharmsOwned":0,"dailyBingoNumberLastDay":738885,"currentCallSpeedIndex":2,)"
    R"("hasShownGameComplete":false,"hasShownFirstTimeHelp":true,"hasShownIngameHelp":true,"cash":1234,)"
    R"("sfxVolume":0.8,"musicVolume":1.0,"voVolume":0.3333333,"beenRated":false,"numRatingStarts":4,)"
    R"("currentLanguage":12,"statsLevels":{"list":[9,18,240],"def":0},"zoneIndex":0,"questPathIndex":1,)"
    R"("questSetIndex":0})";

// A file that cannot be read compares as "<missing>", so the check fails with readable text rather
// than an exception.
std::string readFile(const std::string& p) { return core::files::readText(p).value_or("<missing>"); }

// Loading and writing must agree on key order, spacing and number form. For example, 0.3333333 has
// to come back from a float with the same seven digits, and 0.0 must keep its decimal.
TEST_F(SaveFile, HandWrittenSaveRoundTripsByteForByte) {
    writeSave(kHandWritten);
    GameVars::LoadLocal();
    // Keys without a suffix belong to slots[0], so the 3 under numBingos_path2 must not end up
    // here.
    EXPECT_EQ(state().slots[0].numBingos, 57);
    // The language is stored as a number, and 12 in the text is Korean.
    EXPECT_EQ(state().currentLanguage, Localization_Language::Korean);
    EXPECT_EQ(state().slots[0].currentImageRevealedItems.list, (std::vector<int32_t>{4, 0, 7}));
    EXPECT_FLOAT_EQ(state().voVolume, 0.3333333f);
    // This compares the text built in memory; the check after the save compares the bytes on disk,
    // which would also show an added line end.
    EXPECT_EQ(state().ToJson(), kHandWritten);
    ASSERT_TRUE(SaveData::LocalSaveAll());
    EXPECT_EQ(readFile(saveFile()), kHandWritten);
}

// This record is only constructed, not passed through DoReset, so sfxVolume is 0.0 here although
// the reset value is 1.
TEST_F(SaveFile, FreshRecordFormat) {
    const std::string j = SaveState_GameVars{}.ToJson();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(j.rfind(R"({"imageHasBeenViewed":{"list":[],"def":false},"levelBonusesHaveBeenTaken":)", 0), 0u);
    EXPECT_NE(j.find(R"("currentCallSpeedIndex":1,"hasShownGameComplete":false)"), std::string::npos);
    EXPECT_NE(j.find(R"("sfxVolume":0.0,)"), std::string::npos);
    EXPECT_EQ(j.find('\n'), std::string::npos);
    EXPECT_EQ(j.find(' '), std::string::npos);
    EXPECT_TRUE(j.ends_with(R"("zoneIndex":0,"questPathIndex":0,"questSetIndex":0})"));
}

// Readable inputs that are not a whole save: what the file holds loads over
// the reset values, nothing is set aside as broken.
struct GoodCase {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file at all
    int32_t cash, numBingos;
    const char* logLine;  // expected in the log ("" for none)
};
inline void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

// ProgressTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class GoodSave : public ProgressTest, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(GoodSave, LoadsOverTheResetValues) {
    const GoodCase& c = GetParam();
    if (c.file) writeSave(*c.file);
    // The override has to be in place before InitOnce. None of the inputs holds currentLanguage,
    // so the language must come from the device.
    core::device::setSystemLanguageOverride("Korean");
    core::LogCapture log;
    GameVars::InitOnce();
    EXPECT_EQ(state().cash, c.cash);
    EXPECT_EQ(state().slots[0].numBingos, c.numBingos);
    EXPECT_EQ(state().currentCallSpeedIndex, 1);
    EXPECT_EQ(state().sfxVolume, 1.f);
    EXPECT_EQ(state().musicVolume, 1.f);
    EXPECT_EQ(state().voVolume, 1.f);
    EXPECT_EQ(state().questSetIndex, 0);
    EXPECT_EQ(state().questPathIndex, 0);
    EXPECT_EQ(state().currentLanguage, Localization_Language::Korean) << "the device language when none is saved";
    EXPECT_TRUE(SaveFileAside::Copies(saveFile()).empty());
    EXPECT_FALSE(log.contains("kept as"));
    EXPECT_EQ(log.count("wrong type"), 0u);
    if (*c.logLine) {
        // The expected message ends with the file's path, which is why the text in the case ends
        // with a space.
        EXPECT_TRUE(log.contains(std::string(c.logLine) + saveFile())) << c.logLine;
    }
    EXPECT_EQ(fs::exists(saveFile()), c.file.has_value()) << "loading never creates or removes the file";
}

// With no file or an empty one, cash stays at the reset value 100. In the third case 12 and 7
// replace the reset values, the unknown key is passed over, and the absent keys keep what the
// reset gave them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GoodSave,
    ::testing::Values(GoodCase{"NoFile", std::nullopt, 100, 0, "Load file doesnt exist "},
                      GoodCase{"EmptyFile", "", 100, 0, ""},
                      GoodCase{"MissingAndUnknownKeys", R"({"numBingos":12,"someFutureField":[1,2],"cash":7})", 7, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, SavingTwiceWritesIdenticalBytes) {
    state().statsLevels.Get(23);  // a read past the end lengthens the saved list
    // 0.1 has no exact binary form, so this also checks that a float's text stays the same through
    // saving and loading.
    state().slots[0].levelSelectMapPosition = 0.1f;
    ASSERT_TRUE(SaveData::LocalSaveAll());
    const std::string first = readFile(saveFile());
    ASSERT_TRUE(SaveData::LocalSaveAll());
    EXPECT_EQ(readFile(saveFile()), first);
    // Reading index 23 leaves entries 0 to 23, hence 24 zeros.
    EXPECT_NE(first.find(R"("statsLevels":{"list":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"def":0})"),
              std::string::npos);
    // And a reload of what was written writes the same again.
    GameVars::bingo = GameVars_Bingo{};
    // The record was replaced just before, so the list and the map position can only come from the
    // file.
    GameVars::LoadLocal();
    EXPECT_EQ(state().ToJson(), first);
}

TEST_F(SaveFile, FirstSaveCreatesTheFolder) {
    core::LogCapture log;
    ASSERT_TRUE(SaveData::LocalSaveAll());
    EXPECT_TRUE(log.contains("CREATING FOLDER AT " + saveFolder()));
    EXPECT_TRUE(fs::exists(saveFile()));
    EXPECT_TRUE(saveFile().ends_with("/SaveGame/GameVars_1.txt"));
}

// The first call must set 0 and the second must bring back the earlier scale. A scale that was
// already 0 still gives both calls, so seen is {0, 0}.
TEST_F(SaveFile, TimeScaleHeldAtZeroDuringSaveAndRestored) {
    for (float before : {0.f, 1.f, 2.5f}) {
        GameVars::storedTimeScale = before;
        std::vector<float> seen;
        // The current hook is copied before it is replaced, because the wrapper still has to pass
        // each value on to it. Otherwise storedTimeScale would not follow the calls.
        auto store = GameVars::timeHooks.setTimeScale;
        GameVars::timeHooks.setTimeScale = [&](float s) {
            seen.push_back(s);
            store(s);
        };
        SaveData::LocalSaveAll();
        EXPECT_EQ(seen, (std::vector<float>{0.f, before}));
        EXPECT_EQ(GameVars::storedTimeScale, before);
        // The wrapper refers to seen and store, which end with this pass of the loop. It must be
        // removed here, or a later call would use dead variables.
        GameVars::ResetTimeHooks();
    }
}

// Getting 999 back after the reload would mean the old file had outlived the reset.
TEST_F(SaveFile, ResetEverythingReplacesTheFile) {
    state().cash = 999;
    SaveData::LocalSaveAll();
    SaveData::ResetEverything();
    GameVars::bingo = GameVars_Bingo{};
    GameVars::LoadLocal();
    EXPECT_EQ(state().cash, 100);
}

// ---- broken files and failing writes -------------------------------------

struct BrokenCase {
    const char* name;
    std::string text;
    int expectedCash;  // what survives from the file (100 = reset value)
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenSave : public ProgressTest, public ::testing::WithParamInterface<BrokenCase> {};

// Each case goes through a load, a save and a second load. The first must keep what is readable
// and set the file aside; the second shows that the new save holds the same cash.
TEST_P(BrokenSave, KeepsPlayingAndKeepsTheFileAside) {
    const BrokenCase& c = GetParam();
    writeSave(c.text);
    core::LogCapture log;
    GameVars::LoadLocal();
    EXPECT_EQ(state().cash, c.expectedCash);
    // In the wrong_types case the file holds 2.5 here. It must be refused, not cut to 2, so the
    // reset value 1 stays.
    EXPECT_EQ(state().currentCallSpeedIndex, 1);
    EXPECT_TRUE(log.contains("kept as"));
    // The unreadable copy is kept, and the next save does not touch it.
    const auto copies = SaveFileAside::Copies(saveFile());
    // This has to stop the test on failure, since copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), c.text);
    ASSERT_TRUE(SaveData::LocalSaveAll());
    EXPECT_EQ(readFile(copies[0]), c.text);
    GameVars::bingo = GameVars_Bingo{};
    // The new record gets its reset values before the load, as in SetUp, so both loads start from
    // the same state.
    GameVars::DoReset();
    GameVars::LoadLocal();
    EXPECT_EQ(state().cash, c.expectedCash);
}

// The fixed seed gives the same 512 bytes on every run, so a failure can be repeated.
std::string randomBytes() {
    std::mt19937 gen(7);
    std::string s(512, '\0');
    for (char& ch : s) ch = static_cast<char>(gen() & 0xFF);
    return s;
}

// The cut at 700 bytes falls among the _path3 keys, before cash, so 100 is expected. The array is
// valid JSON but not a record. 4294967296 is 2 to the power 32, which would turn into 0 if it were
// simply cut to 32 bits; it must count as a fault while cash still loads as 55.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSave,
    ::testing::Values(
        BrokenCase{"truncated", std::string(kHandWritten).substr(0, 700), 100},
        BrokenCase{"random_bytes", randomBytes(), 100},
        BrokenCase{"not_an_object", "[1,2,3]", 100},
        BrokenCase{"wrong_types",
                   R"({"cash":55,"numBingos":"twelve","sfxVolume":true,"landTokens":{"list":[1,"x"],"def":0},)"
                   R"("currentCallSpeedIndex":2.5,"currentLanguage":99,"imageHasBeenViewed":[true]})",
                   55},
        BrokenCase{"int_out_of_range", R"({"cash":55,"numKeys":4294967296})", 55}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, WrongTypedFieldsKeepTheirValuesOthersLoad) {
    writeSave(R"({"cash":55,"numBingos":"twelve","numKeys":3,"landTokens":{"list":[1,"x"],"def":0}})");
    // The 7 is set in memory only, to tell a list left alone from one that was emptied or partly
    // filled. Reading [1,"x"] straight into the field could leave a 1 behind.
    state().landTokens.Set(0, 7);
    core::LogCapture log;
    GameVars::LoadLocal();
    EXPECT_EQ(state().cash, 55);
    EXPECT_EQ(state().numKeys, 3);
    EXPECT_EQ(state().slots[0].numBingos, 0);
    EXPECT_EQ(state().landTokens.list, std::vector<int32_t>{7});  // never half a list
    EXPECT_TRUE(log.contains("wrong type: numBingos"));
    EXPECT_TRUE(log.contains("wrong type: landTokens"));
}

TEST_F(SaveFile, FailedWriteKeepsThePreviousSave) {
    state().cash = 321;
    ASSERT_TRUE(SaveData::LocalSaveAll());
    const std::string good = readFile(saveFile());
    // A directory where the temporary file must go makes every write fail,
    // even for a user that ignores folder permissions.
    fs::create_directory(saveFile() + ".tmp");
    // Without an option, permissions() replaces the whole mode, so the write bit goes away.
    fs::permissions(saveFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    // A value other than 321 makes it visible if the failed save reached the file after all.
    state().cash = 1;
    core::LogCapture log;
    EXPECT_FALSE(SaveData::LocalSaveAll());
    EXPECT_TRUE(log.contains("previous save is kept"));
    fs::permissions(saveFolder(), fs::perms::owner_all);
    EXPECT_EQ(readFile(saveFile()), good);
    GameVars::bingo = GameVars_Bingo{};
    GameVars::LoadLocal();
    EXPECT_EQ(state().cash, 321);
}

// ---- growable lists -------------------------------------------------------

TEST(SerializableArray, GrowsOnReadAndWrite) {
    SerializableIntArray ints;
    // Get takes an index and grows the list to reach it, filling with the default, so index 23
    // gives a count of 24.
    EXPECT_EQ(ints.Get(23), 0);
    EXPECT_EQ(ints.Count(), 24);
    SerializableBoolArray bools;
    bools.Set(5, true);
    EXPECT_EQ(bools.list, (std::vector<bool>{false, false, false, false, false, true}));
    core::LogCapture log;
    // The argument counts as an index too: reaching index 2 takes 3 entries, and 3 - 6 = -3. A
    // list is not shortened this way, so all six entries stay.
    bools.ResizeList(2);
    EXPECT_TRUE(log.contains("ResizeList trying to add strange amount -3"));
    EXPECT_EQ(bools.list.size(), 6u);
    // A negative index gives the default and must not change the list's length.
    EXPECT_FALSE(bools.Get(-1));
    EXPECT_EQ(bools.list.size(), 6u);
}

// ---- neighbours -------------------------------------------------------------

TEST_F(SaveFile, PreferencesAreStoredBesideTheSave) {
    // This relies on the preferences still having their starting values, because the fixture does
    // not set them.
    EXPECT_EQ(PreferencesScript::ValueText(), "1#0.5#Tilt");
    ASSERT_TRUE(PreferencesScript::Save());
    PreferencesScript::controlMethod = PreferencesScript::ControlMethod::Joypad;
    PreferencesScript::sensitivity = 0.75f;
    ASSERT_TRUE(PreferencesScript::Save());
    // The second save replaces the first, so the file holds a single line with the new values.
    EXPECT_EQ(readFile(PreferencesScript::SettingsFileName()), "PreferencesScript=1#0.75#Joypad\n");
    // These fields are static and outlast the test, so the starting values are put back for
    // whatever runs next in the same process.
    PreferencesScript::controlMethod = PreferencesScript::ControlMethod::Tilt;
    PreferencesScript::sensitivity = 0.5f;
}

// Where the Android side is not available, loading gives a null value and the wallpaper calls
// return false, so callers can go on without a platform check.
TEST(AndroidTools, DesktopReportsNotAvailable) {
    EXPECT_FALSE(Brackenloom::AndroidTools::IsAvailable());
    EXPECT_TRUE(Brackenloom::AndroidTools::sharedDataLoad().is_null());
    EXPECT_FALSE(Brackenloom::AndroidTools::unlockWallpaper("set", "1"));
    EXPECT_FALSE(Brackenloom::AndroidTools::resetWallpapers("set", {"1", "2"}));
}

}  // namespace
