// Auto-play on four cards: the round playing itself between frames (the
// game's --autoplay), nothing drawn. Prints rounds per second and the
// resident memory after the first ten rounds and at the end, for a short
// and a long run, so a leak shows as memory that grows with the rounds.
//
// Each run is its own process (this program re-runs itself with the game's
// own options); the figures are the ones the auto-play prints at its end.
//
// Usage: bench_autoplay_bench [rounds]           (default 3000)
//        bench_autoplay_bench --child ROUNDS DATADIR
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ChildRun.h"
#include "core/App.h"
#include "core/Log.h"
#include "core/main/GameStartup.h"

namespace {

int Child(const std::string& rounds, const std::string& dataDir) {
    core::setLogQuiet(true);
    core::App app("bingo");
    game::AddCommandLineOptions(app);
    std::vector<std::string> args = {"bingo",   "--headless",   "--data-dir", dataDir, "--seed", "7",
                                     "--autoplay", rounds, "--quest-path", "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    if (app.parse(static_cast<int>(argv.size()), argv.data()) || !app.init()) return 2;
    game::InstallStartup(app);
    return app.run();
}

struct Result {
    int rounds = 0;
    double perSecond = 0;
    long kbAtTen = 0, kbAtEnd = 0;
};

// Picks the auto-play's own summary lines out of the child's output.
bool Parse(const std::string& out, Result& r) {
    bool rate = false, memory = false;
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = std::min(out.find('\n', at), out.size());
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        if (std::sscanf(line.c_str(), "autoplay: %d rounds played, %lf rounds/s", &r.rounds, &r.perSecond) == 2) rate = true;
        if (std::sscanf(line.c_str(), "autoplay: resident memory %ld kB after 10 rounds, %ld kB at the end", &r.kbAtTen,
                        &r.kbAtEnd) == 2)
            memory = true;
    }
    return rate && memory;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3]);
    const int rounds = argc > 1 ? std::max(20, std::atoi(argv[1])) : 3000;
    const auto root = std::filesystem::temp_directory_path() / ("bingo_autoplay_bench_" + std::to_string(getpid()));
    std::printf("Auto-play, four cards, nothing drawn (target >= 5000 rounds/s; memory flat as rounds go on)\n");
    int failures = 0;
    for (const int n : {std::max(20, rounds / 10), rounds}) {
        std::string out;
        Result r;
        const auto dir = root / std::to_string(n);
        if (!bench::RunSelfAsChild("bench_autoplay_bench", {std::to_string(n), dir.string()}, out) || !Parse(out, r)) {
            std::printf("  %5d rounds: failed\n", n);
            ++failures;
            continue;
        }
        std::printf("  %5d rounds: %7.1f rounds/s  resident %6.1f MB after 10 rounds, %6.1f MB at the end (%+.1f MB)\n",
                    r.rounds, r.perSecond, static_cast<double>(r.kbAtTen) / 1024.0, static_cast<double>(r.kbAtEnd) / 1024.0,
                    static_cast<double>(r.kbAtEnd - r.kbAtTen) / 1024.0);
    }
    std::filesystem::remove_all(root);
    return failures ? 1 : 0;
}
