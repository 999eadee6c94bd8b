#include "dev/LevelAutoPlay.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "core/App.h"
#include "core/Engine.h"
#include "core/anim/TweenSystem.h"
#include "round/LevelController_Bingo.h"
#include "round/RoundArt.h"

namespace LevelAutoPlay {
namespace {
struct Driver {
    int32_t rounds = 0;
    bool started = false;
    long rssAtTen = 0;

    void operator()();
};

void PrintSummary(const LevelController_Bingo& round, double seconds, long rssStart, long rssEnd) {
    const auto& a = round.autoplay;
    std::printf("autoplay: %d cards, bingos/round %.3f, keys/round %.3f, puzzle pieces/round %.3f, "
                "coin profit/round %.1f\n",
                round.numCardsIndex == 0 ? 2 : 4, a.bingosPerGame, a.keysPerGame, a.puzzlePiecesPerGame,
                a.cashProfitPerGame);
    // The plain totals (puzzle pieces with those from the simulated chests):
    // two runs with one seed print the same line.
    std::printf("autoplay: totals: coins won in play %d, keys %d, puzzle pieces %d, land tokens %d, bingos %d\n",
                a.numCashWonInGame, a.numKeys, a.numPuzzlePieces, a.numLandTokens, a.numBingos);
    std::printf("autoplay: resident memory %ld kB after 10 rounds, %ld kB at the end\n", rssStart, rssEnd);
    std::printf("autoplay: %d rounds played, %.1f rounds/s\n", a.numGamesPlayed,
                seconds > 0 ? a.numGamesPlayed / seconds : 0.0);
    std::fflush(stdout);
}

void Driver::operator()() {
    LevelController_Bingo* round = LevelController_Bingo::Inst();
    // Waits for the round scene to be built and set up (its first frame).
    if (!round || !round->startedInternal() || started) return;
    started = true;
    auto& scenes = core::engine().scenes();
    RoundArt::skipPictures = true;  // nothing is drawn until the process ends
    const auto t0 = std::chrono::steady_clock::now();
    for (;;) {
        round->RunAutoPlayRoundToEnd();
        // Objects the round replaced are freed between rounds, as at a frame's end.
        scenes.removeDestroyed();
        // Tweens on the objects that went are dropped, as the next frame would.
        if (core::TweenSystem* tweens = core::TweenSystem::get()) tweens->lateUpdate(0.f);
        if (round->autoplay.numGamesPlayed == 10) rssAtTen = ResidentKb();
        if (!round->AutoPlayWantsNextRound()) break;
        round->StartNextAutoPlayRound();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    RoundArt::skipPictures = false;
    PrintSummary(*round, seconds, rssAtTen, ResidentKb());
    core::App::requestExit(0);
}
}  // namespace

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Install(core::Engine& engine, int32_t autoplayRounds) {
    if (autoplayRounds > 0) engine.setBetweenFrames(Driver{autoplayRounds});
}
}  // namespace LevelAutoPlay
