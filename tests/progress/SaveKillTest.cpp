// The save survives being killed at any moment: a child process saves over
// and over and is killed with SIGKILL at a random time; the file left behind
// must be the record before that save or the one it was writing, never
// missing, empty or cut short. BINGO_KILLS sets the number of kills (50 by
// default; the release check runs 1000).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "ProgressFixture.h"
#include "core/Log.h"

namespace {

using SaveKill = ProgressTest;

// The child: from whatever the file holds, save cash + 1, + 2, ... for ever,
// telling the parent each count once its save has returned.
[[noreturn]] void saveForEver(int ackFd) {
    core::setLogQuiet(true);
    GameVars::bingo = GameVars_Bingo{};
    GameVars::InitOnce();
    SaveState_GameVars& s = GameVars::bingo.saveState;
    // About the size of a late-game record, so a write takes a while.
    for (int32_t i = 0; i < 600; ++i) s.statsLevels.Set(i, i * 7);
    for (;;) {
        s.cash += 1;
        if (!SaveData::LocalSaveAll()) _exit(3);
        const int32_t done = s.cash;
        if (write(ackFd, &done, sizeof done) != sizeof done) _exit(4);
    }
}

int killsWanted() {
    const char* env = std::getenv("BINGO_KILLS");
    const int n = env ? std::atoi(env) : 50;
    return n > 0 ? n : 50;
}

TEST_F(SaveKill, KilledMidSaveLeavesTheOldOrTheNewRecord) {
    // A first save, so "missing" is a fault from the first kill on.
    GameVars::InitOnce();
    ASSERT_TRUE(SaveData::LocalSaveAll());
    int32_t lastSeen = GameVars::bingo.saveState.cash;

    std::mt19937 gen(12345);
    const int kills = killsWanted();
    int midSave = 0;  // kills that left the record being written
    for (int k = 0; k < kills; ++k) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            saveForEver(fds[1]);
        }
        close(fds[1]);
        // Let it save a little (a few to a few hundred saves), then kill.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(gen)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        int32_t acked = lastSeen, v = 0;
        while (read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        close(fds[0]);

        const auto text = core::files::readText(saveFile());
        ASSERT_TRUE(text.has_value()) << "kill " << k << ": the save file is missing";
        ASSERT_FALSE(text->empty()) << "kill " << k << ": the save file is empty";
        SaveState_GameVars loaded;
        core::LogCapture quiet;
        ASSERT_EQ(loaded.Load(*text), SaveState_GameVars::LoadResult::Whole)
            << "kill " << k << ": the save file is cut short (" << text->size() << " bytes)";
        // The last save that returned, or the one under way when it died.
        ASSERT_TRUE(loaded.cash == acked || loaded.cash == acked + 1)
            << "kill " << k << ": cash " << loaded.cash << ", the last finished save held " << acked;
        if (loaded.cash == acked + 1) ++midSave;
        lastSeen = loaded.cash;
    }
    RecordProperty("kills", kills);
    RecordProperty("savesDone", lastSeen);
    std::printf("%d kills, %d saves in all, %d kills landed after the rename and before the save returned\n", kills,
                lastSeen, midSave);
}

}  // namespace
