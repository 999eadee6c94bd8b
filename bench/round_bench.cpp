// The round and the main menus on the software renderer (what headless runs
// use and what a window falls back to without a usable GPU), every frame
// drawn at the design size: the two-card and the four-card round from their
// first frame (the countdown, the calls, the board filling) for a minute of
// game time, then the title, the level map, the results, the gallery and the
// title with the screen-change cover sweeping back and forth to the lands.
// Prints, per case, the update and the draw time of a frame (mean, p95,
// max; CPU time of the main thread, so other work on the machine does not
// count) and the peak resident memory of the process.
//
// Each case runs in its own process (this program re-runs itself), so
// one's memory does not colour the other's.
//
// Usage: bench_round_bench [frames]       (default 3600 for a round, a sixth
//                                          of it, at least 300, for a menu)
//        bench_round_bench --child SCENE DATADIR FRAMES [SCRIPT]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "bench/ChildRun.h"
#include "core/App.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/main/GameStartup.h"
#include "ui/SceneNames.h"

namespace {

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Stats {
    double mean = 0, p95 = 0, max = 0;
};

Stats Summarise(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    return {mean, v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back()};
}

int Child(const std::string& scene, const std::string& dataDir, int frames, const std::string& script) {
    core::setLogQuiet(true);
    core::App app("bingo");
    game::AddCommandLineOptions(app);
    std::vector<std::string> args = {"bingo", "--headless", "--data-dir", dataDir, "--seed", "7", "--scene", scene};
    if (!script.empty()) {
        args.push_back("--script");
        args.push_back(script);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    if (app.parse(static_cast<int>(argv.size()), argv.data()) || !app.init()) return 2;
    game::InstallStartup(app);
    app.startUp();
    core::Engine& eng = app.engine();
    core::Renderer& renderer = *eng.system<core::Renderer>();
    std::vector<double> update, draw;
    update.reserve(static_cast<size_t>(frames));
    draw.reserve(static_cast<size_t>(frames));
    for (int f = 0; f < frames && !eng.quitRequested(); ++f) {
        const double t0 = ThreadCpuMs();
        eng.frame(1.f / 60.f, false);
        const double t1 = ThreadCpuMs();
        renderer.renderFrame();
        const double t2 = ThreadCpuMs();
        update.push_back(t1 - t0);
        draw.push_back(t2 - t1);
    }
    const Stats u = Summarise(update), d = Summarise(draw);
    std::printf("%zu %.2f %.2f %.2f %.2f %.2f %.2f %.1f\n", draw.size(), u.mean, u.p95, u.max, d.mean, d.p95, d.max,
                bench::ReadProcessUsage().peakMb);
    return 0;
}

bool RunChild(const std::string& scene, const std::string& dataDir, int frames, const std::string& script,
              std::string& line) {
    std::vector<std::string> args = {scene, dataDir, std::to_string(frames)};
    if (!script.empty()) args.push_back(script);
    return bench::RunSelfAsChild("bench_round_bench", args, line);
}

// Play and back again, over and over: the cover sweeps in, the lands come
// up, the back key sweeps it in again over them and the title returns.
constexpr const char* kScreenChangeScript =
    "wait 1\n"
    "repeat 1000\n"
    "tap-if buttonPlay\n"
    "wait 1.2\n"
    "key back\n"
    "wait 1.2\n"
    "end\n";

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::string(argv[1]) == "--child")
        return Child(argv[2], argv[3], std::atoi(argv[4]), argc == 6 ? argv[5] : "");
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3600;
    const int menuFrames = std::max(300, frames / 6);
    const auto root = std::filesystem::temp_directory_path() / ("bingo_round_bench_" + std::to_string(getpid()));
    struct Case {
        const char* label;
        const char* scene;
        bool menu;
        const char* script;
    };
    const Case cases[] = {
        {"two cards", SceneNames::kRound, false, nullptr},
        {"four cards", SceneNames::kRound4Cards, false, nullptr},
        {"title", SceneNames::kTitle, true, nullptr},
        {"level map", SceneNames::kLevelSelect, true, nullptr},
        {"results", SceneNames::kLevelOver, true, nullptr},
        {"gallery", SceneNames::kGallery, true, nullptr},
        {"cover", SceneNames::kTitle, true, kScreenChangeScript},
    };
    std::printf("Round and menus on the software renderer, 1080x1920, every frame drawn (CPU ms a frame; targets: draw "
                "mean <= 8, p95 <= 12; peak RSS <= 60 MB with four cards)\n");
    std::filesystem::create_directories(root);
    int failures = 0;
    for (const Case& c : cases) {
        std::string line;
        size_t n = 0;
        Stats u, d;
        double rss = 0;
        const std::string dataDir = (root / c.label).string();
        std::string script;
        if (c.script) {
            script = (root / (std::string(c.label) + ".script")).string();
            std::FILE* f = std::fopen(script.c_str(), "w");
            if (f) {
                std::fputs(c.script, f);
                std::fclose(f);
            }
        }
        if (!RunChild(c.scene, dataDir, c.menu ? menuFrames : frames, script, line) ||
            std::sscanf(line.c_str(), "%zu %lf %lf %lf %lf %lf %lf %lf", &n, &u.mean, &u.p95, &u.max, &d.mean, &d.p95,
                        &d.max, &rss) != 8) {
            std::printf("  %-10s failed\n", c.label);
            ++failures;
            continue;
        }
        std::printf("  %-10s %zu frames  update mean %5.2f p95 %5.2f max %6.2f  draw mean %5.2f p95 %5.2f max %6.2f  "
                    "peak RSS %5.1f MB\n",
                    c.label, n, u.mean, u.p95, u.max, d.mean, d.p95, d.max, rss);
    }
    std::filesystem::remove_all(root);
    return failures ? 1 : 0;
}
