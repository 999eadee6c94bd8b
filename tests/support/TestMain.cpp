// Shared main of every test executable: quiet logs, dummy SDL drivers, and
// a persistent data folder of the process's own under the temporary folder,
// so no test touches the player's real save folder even when it forgets to
// set one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Files.h"
#include "core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    core::setLogQuiet(std::getenv("BINGO_TEST_LOG") == nullptr);
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo_tests_XXXXXX").string();
    const char* dataDir = mkdtemp(pattern.data());
    if (!dataDir) return 2;
    core::files::setPersistentDataPath(dataDir);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return result;
}
