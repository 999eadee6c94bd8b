// Timed headless start of the game up to its title screen, as a plain start
// runs it: the game's scenes, the start-up objects (game state reset and
// loaded from an empty data folder), the splash, then the title. Prints
//   - the first drawn splash frame after process start,
//   - the first drawn title frame after process start, with the splash's
//     intro skipped (its animation time is design, not cost),
//   - the title's own part: scene build (with its menu background and
//     required objects) and its first draw,
//   - the first complete title picture (its menu background, read and
//     decoded on a worker, drawn too): the process's CPU time (every thread)
//     and the wall time from process start. Measure on a quiet machine.
// Usage: bench_title_bench [runs]   (default 5; the first run is the cold one)
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "screens/ScreenList.h"
#include "screens/UI_SplashScreen.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/ScreenFramework.h"
#include "ui/UI_LoadBackgroundImage.h"
#include "core/ui/RawImage.h"

namespace {

double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;
    const double startTicks = std::stod(field);
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return (uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

bool titleLoaded(core::Engine& eng) { return eng.scenes().getScene(SceneNames::kTitle) != nullptr; }

// CPU time of every thread of the process since it started.
double cpuMsSinceProcessStart() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The title's picture is complete once its menu background has arrived.
bool backgroundArrived(core::Engine& eng) {
    auto* bg = eng.scenes().findComponent<UI_LoadBackgroundImage>();
    return bg && bg->backgroundRawImage && static_cast<bool>(bg->backgroundRawImage->texture);
}

}  // namespace

int main(int argc, char** argv) {
    core::setLogQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("bingo_title_bench_" + std::to_string(getpid()));
    core::files::setPersistentDataPath(dir.string());
    const double atMain = msSinceProcessStart();
    const auto tMain = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tMain).count(); };
    auto eng = core::createEngine(core::EngineConfig{.headless = true});
    const double engineMs = since();
    GameVars::ConnectEngineClock();
    ScreenList::RegisterAll(eng->scenes());
    ScreenFramework::Install(*eng, "");
    const double installMs = since();
    eng->scenes().loadScene(SceneNames::kSplash);
    eng->frame(1.f / 60.f, false);
    const double splashBuildMs = since();
    eng->frame(1.f / 60.f, true);
    const double splashDrawnMs = since();
    const double splashMs = msSinceProcessStart();
    // Skip the intro as a tap would; the title activates once loaded.
    for (core::Scene* s : eng->scenes().loadedScenes())
        for (auto& r : s->roots())
            if (auto* splash = r->getComponent<UI_SplashScreen>()) splash->animIsComplete = true;
    int frames = 0;
    while (!titleLoaded(*eng) && frames < 30) {
        eng->frame(1.f / 60.f, false);
        ++frames;
    }
    const auto t0 = std::chrono::steady_clock::now();
    eng->frame(1.f / 60.f, true);
    const double titleMs = msSinceProcessStart();
    const double firstDraw = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double titleDrawnAt = since();
    // Frames go on (as fast as they run) until the background has come from
    // its worker; then the complete picture is drawn.
    int waitFrames = 0;
    while (!backgroundArrived(*eng) && waitFrames < 100000) {
        eng->frame(1.f / 60.f, false);
        ++waitFrames;
    }
    eng->frame(1.f / 60.f, true);
    const double completeCpuMs = cpuMsSinceProcessStart();
    const double completeMs = msSinceProcessStart();
    const bool complete = backgroundArrived(*eng);
    std::printf("first drawn splash frame: %.1f ms after process start (before main %.0f ms)\n", splashMs, atMain);
    std::printf("first drawn title frame:  %.1f ms after process start, splash intro skipped (target < 150 ms)\n", titleMs);
    std::printf("  of which: engine %.1f ms, start-up objects %.1f ms, splash build %.1f ms, splash draw %.1f ms,\n"
                "  title load %.1f ms, title's first drawn frame %.1f ms\n",
                engineMs, installMs - engineMs, splashBuildMs - installMs, splashDrawnMs - splashBuildMs,
                titleDrawnAt - splashDrawnMs - firstDraw, firstDraw);
    std::printf("first complete title picture (menu background in): CPU %.1f ms, wall %.1f ms after process start%s "
                "(target < 150 ms)\n",
                completeCpuMs, completeMs, complete ? "" : " -- the background never arrived");

    // The title's scene build and first draw again, warm (content caches
    // filled), as when the player comes back to it.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        GlobalUIController::Reset();
        eng->scenes().loadScene(SceneNames::kTitle);
        const auto t1 = std::chrono::steady_clock::now();
        eng->frame(1.f / 60.f, false);
        eng->frame(1.f / 60.f, true);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count());
    }
    std::printf("title build + first draw, warm: best of %d %.1f ms\n", runs, best);
    std::filesystem::remove_all(dir);
    return 0;
}
