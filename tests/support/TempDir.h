#pragma once
// TempDir: a fresh folder of the test's own under the system's temporary
// folder (named after the process and the running test), removed with
// everything in it when it goes. Tests write files only in folders like it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

// The running test's own folder name under the temporary folder. A
// parameterised test's name holds a '/' ("Case/3"), which would make the
// folder a child of one shared by every case and left behind by all of them.
inline std::filesystem::path TestTempPath(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(getpid()) + "_" + name);
}

class TempDir {
public:
    explicit TempDir(const std::string& prefix) : dir_(TestTempPath(prefix)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};
