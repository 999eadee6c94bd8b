// Nothing the player earned is lost to a bad save file: unreadable, partly
// wrong, oversized or absurd files, and data folders that cannot hold one.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "ProgressFixture.h"
#include "core/Log.h"
#include "progress/SaveFileAside.h"
#include "support/TempDir.h"
#include "util/Saturating.h"

namespace {

namespace fs = std::filesystem;
using SaveRecovery = ProgressTest;

std::string readFile(const std::string& p) { return core::files::readText(p).value_or("<missing>"); }

// Something at the save path that exists but no one can read, not even an
// administrator's account (for which permission bits change nothing): a
// socket node. Returns the descriptor, to close at the end.
// A socket's address holds at most 107 bytes, less than a save path under a
// long temporary folder, so it is bound by its bare name from its own folder.
int makeUnreadableSave(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string name = fs::path(path).filename().string();
    core::files::createDirectories(folder.string());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    EXPECT_LT(name.size(), sizeof addr.sun_path);
    name.copy(addr.sun_path, sizeof addr.sun_path - 1);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    fs::current_path(before);
    return fd;
}

// A fresh process start over the same folder: nothing survives but the file.
void restart() {
    GameVars::bingo = GameVars_Bingo{};
    GameVars::InitOnce();
}

TEST_F(SaveRecovery, UnreadableSaveIsNeverWrittenOverUnlessThePlayerStartsOver) {
    const int fd = makeUnreadableSave(saveFile());
    core::LogCapture log;
    restart();
    EXPECT_TRUE(log.contains("could not read the save file " + saveFile()));
    EXPECT_EQ(state().cash, 100);
    state().cash = 5;
    EXPECT_FALSE(SaveData::LocalSaveAll());
    EXPECT_FALSE(SaveData::LocalSaveAll());
    EXPECT_TRUE(fs::is_socket(saveFile())) << "the unreadable file was replaced";
    // Starting over on purpose is the one way past it.
    ASSERT_TRUE(SaveData::ResetEverything());
    EXPECT_TRUE(fs::is_regular_file(saveFile()));
    restart();
    EXPECT_EQ(state().cash, 100);
    close(fd);
}

TEST_F(SaveRecovery, WrongTypedFieldKeepsACopyAndTheLoadedFieldsSurviveAnEarlyEnd) {
    const std::string broken = R"({"numBingos":351,"cash":"lots","numKeys":4,"currentLanguage":999})";
    writeSave(broken);
    core::LogCapture log;
    restart();
    EXPECT_EQ(state().slots[0].numBingos, 351);
    EXPECT_TRUE(log.contains("the fields that loaded are saved"));
    const auto copies = SaveFileAside::Copies(saveFile());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), broken) << "the copy holds the file as it was";
    // The session ends before any save: the next start still has them.
    restart();
    EXPECT_EQ(state().slots[0].numBingos, 351);
    EXPECT_EQ(state().numKeys, 4);
    EXPECT_EQ(state().cash, 100);
    EXPECT_EQ(SaveFileAside::Copies(saveFile()).size(), 1u) << "a clean file makes no further copy";
}

TEST_F(SaveRecovery, EveryBrokenFileKeepsItsOwnCopyUpToTheCap) {
    const size_t breaks = SaveFileAside::kMaxCopies + 3;
    for (size_t i = 0; i < breaks; ++i) {
        writeSave("{\"cash\":" + std::to_string(i) + ",");  // truncated, each one different
        restart();
    }
    const auto copies = SaveFileAside::Copies(saveFile());
    ASSERT_EQ(copies.size(), SaveFileAside::kMaxCopies);
    // Oldest first; the three oldest made room.
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(readFile(copies[i]), "{\"cash\":" + std::to_string(i + 3) + ",") << copies[i];
}

TEST_F(SaveRecovery, OversizedSaveIsRefusedAndKeptAside) {
    // Valid JSON, but padded far past any real record.
    std::string huge = R"({"cash":777,"numBingos":5)" + std::string(GameVars_Bingo::kMaxSaveFileBytes, ' ') + "}";
    writeSave(huge);
    core::LogCapture log;
    restart();
    EXPECT_EQ(state().cash, 100);
    EXPECT_TRUE(log.contains("far more than a save"));
    const auto copies = SaveFileAside::Copies(saveFile());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::file_size(copies[0]), huge.size());
    EXPECT_FALSE(fs::exists(saveFile()));
}

TEST_F(SaveRecovery, OverlongListsAreCutAtLoad) {
    std::string list;
    for (int i = 0; i < 5000; ++i) list += (i ? ",1" : "1");
    writeSave(R"({"cash":9,"statsLevels":{"list":[)" + list + R"(],"def":0}})");
    core::LogCapture log;
    restart();
    EXPECT_EQ(state().statsLevels.Count(), static_cast<int32_t>(SaveState_GameVars::kMaxListLength));
    EXPECT_EQ(state().cash, 9);
    EXPECT_TRUE(log.contains("too long"));
    EXPECT_EQ(SaveFileAside::Copies(saveFile()).size(), 1u) << "the uncut file is kept";
}

// ---- counts at the edge of their range -------------------------------------

struct CountCase {
    const char* key;
    const char* value;
    int32_t (*field)(const SaveState_GameVars&);
    int32_t expected;
};

class CountsAtLoad : public ProgressTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountsAtLoad, AreClampedToTheirRange) {
    const CountCase& c = GetParam();
    writeSave(std::string("{\"") + c.key + "\":" + c.value + "}");
    restart();
    EXPECT_EQ(c.field(state()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CountsAtLoad,
    ::testing::Values(CountCase{"numBingos", "2147483647", [](const SaveState_GameVars& s) { return s.slots[0].numBingos; }, GameVars_Bingo::kMaxCount},
                      CountCase{"numBingos_path4", "-5", [](const SaveState_GameVars& s) { return s.slots[3].numBingos; }, 0},
                      CountCase{"cash", "2147483647", [](const SaveState_GameVars& s) { return s.cash; }, GameVars_Bingo::kMaxCount},
                      CountCase{"cash", "-2147483648", [](const SaveState_GameVars& s) { return s.cash; }, 0},
                      CountCase{"numKeys", "2147483647", [](const SaveState_GameVars& s) { return s.numKeys; }, GameVars_Bingo::kMaxCount},
                      CountCase{"numPuzzlePiecesOwned", "-1", [](const SaveState_GameVars& s) { return s.numPuzzlePiecesOwned; }, 0},
                      CountCase{"currentImageBeingRevealed", "99", [](const SaveState_GameVars& s) { return s.slots[0].currentImageBeingRevealed; },
                                GameVars_Bingo::numImages},
                      CountCase{"lastHighestLevelUnlocked_path2", "100000",
                                [](const SaveState_GameVars& s) { return s.slots[1].lastHighestLevelUnlocked; }, 80},
                      CountCase{"maxLandUnlocked", "77", [](const SaveState_GameVars& s) { return s.maxLandUnlocked; }, GameVars_Bingo::NumLands}),
    [](const auto& info) { return std::string(info.param.key) + "_" + std::to_string(info.index); });

TEST_F(SaveRecovery, StatisticsInAListAreClampedToo) {
    writeSave(R"({"statsLevels":{"list":[2147483647,-3,12],"def":0}})");
    restart();
    EXPECT_EQ(state().statsLevels.list, (std::vector<int32_t>{GameVars_Bingo::kMaxCount, 0, 12}));
}

TEST_F(SaveRecovery, AdditionsStopAtTheIntRange) {
    state().cash = INT_MAX - 1;
    GameVars::AddCash(50);
    EXPECT_EQ(state().cash, INT_MAX);
    state().cash = INT_MIN + 1;
    GameVars::SpendCash(50);
    EXPECT_EQ(state().cash, INT_MIN);
    GameVars::bingo.AddStat(GlobalStat::Daubs, INT_MAX);
    GameVars::bingo.AddStat(GlobalStat::Daubs, INT_MAX);
    EXPECT_EQ(state().statsLevels.Get(static_cast<int32_t>(GlobalStat::Daubs)), INT_MAX);
    EXPECT_EQ(saturating::add(INT_MIN, -1), INT_MIN);
}

// ---- places that cannot hold a save ------------------------------------------

TEST_F(SaveRecovery, SavePathThatIsAFolderIsToldOnceAndSavesFailQuietly) {
    fs::create_directories(saveFile());
    core::LogCapture log;
    restart();
    EXPECT_EQ(log.count("is a folder"), 1u);
    log.clear();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(SaveData::LocalSaveAll());
    EXPECT_EQ(log.count("could not"), 0u) << "no error line per save";
    EXPECT_TRUE(fs::is_directory(saveFile()));
}

struct FolderCase {
    const char* name;
    // Makes the folder to check under `base` and returns its path.
    std::string (*make)(const fs::path& base);
    const char* problem;  // part of the reason given; "" = usable
};
inline void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolder, ProblemIsNamed) {
    const FolderCase& c = GetParam();
    TempDir tmp("bingo_data_folder");
    const std::string dir = c.make(tmp.path());
    const std::string problem = core::files::folderProblem(dir);
    if (*c.problem) {
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    } else {
        EXPECT_EQ(problem, "");
        EXPECT_TRUE(fs::is_directory(dir)) << "a missing folder is made";
        EXPECT_TRUE(fs::is_empty(dir)) << "the probe file is removed";
    }
}

std::string aFile(const fs::path& base) {
    std::ofstream(base / "file") << "x";
    return (base / "file").string();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DataFolder,
    ::testing::Values(
        FolderCase{"Missing", [](const fs::path& b) { return (b / "new" / "data").string(); }, ""},
        FolderCase{"AFile", aFile, "is not a folder"},
        FolderCase{"UnderAFile", [](const fs::path& b) { return aFile(b) + "/deeper/data"; }, "lies under"},
        // Read-only even for an administrator: the kernel's own folder.
        FolderCase{"ReadOnly", [](const fs::path&) { return std::string("/proc"); }, "cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
