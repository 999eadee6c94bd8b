// The atomic write under the save file: the data reaches the disk (fsync)
// before the new file replaces the old one (rename), so a power cut leaves
// either the old save or the whole new one. test_core is linked with
// --wrap=fsync,rename: the wrappers below see every call the engine makes
// and record the order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/Files.h"
#include "support/TempDir.h"

namespace {
// Only while a test listens; everything else passes straight through.
std::vector<std::string>* g_calls = nullptr;
}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_fsync(int fd) {
    const int r = __real_fsync(fd);
    struct stat st {};
    const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (g_calls) g_calls->push_back(folder ? "fsync folder" : "fsync file");
    return r;
}
int __wrap_rename(const char* from, const char* to) {
    if (g_calls) g_calls->push_back(std::string("rename ") + from + " -> " + to);
    return __real_rename(from, to);
}
}

TEST(AtomicWrite, SyncsTheDataBeforeItReplacesTheFile) {
    const TempDir dir("atomic_write");
    const std::string path = dir.file("save.json");
    ASSERT_TRUE(core::files::writeTextAtomic(path, "old"));

    std::vector<std::string> calls;
    g_calls = &calls;
    const bool ok = core::files::writeTextAtomic(path, R"({"cash":777})");
    g_calls = nullptr;
    ASSERT_TRUE(ok);
    // The data first, then the rename, then the folder that holds the rename.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename " + path + ".tmp -> " + path, "fsync folder"}));
    EXPECT_EQ(core::files::readText(path), R"({"cash":777})");
}

TEST(AtomicWrite, AFailedWriteRenamesNothingOverTheOldFile) {
    const TempDir dir("atomic_write");
    const std::string path = dir.file("save.json");
    ASSERT_TRUE(core::files::writeTextAtomic(path, "old"));
    // A folder where the temporary file should go makes its open fail.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0700), 0);
    std::vector<std::string> calls;
    g_calls = &calls;
    EXPECT_FALSE(core::files::writeTextAtomic(path, "new"));
    g_calls = nullptr;
    EXPECT_TRUE(calls.empty()) << "nothing is renamed over the old file";
    EXPECT_EQ(core::files::readText(path), "old");
}
