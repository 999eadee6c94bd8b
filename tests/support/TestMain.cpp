// Shared main of every test executable: quiet logs, dummy SDL drivers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    core::setLogQuiet(std::getenv("BINGO_TEST_LOG") == nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
