// Timed headless run of the engine demo scene. Prints:
//   - time from process start to the first drawn frame,
//   - CPU time per frame split into update and draw,
//   - peak resident memory.
// Usage: bench_engine_bench [frames]   (default 600)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Log.h"
#include "dev/EngineDemo.h"
#include "ui/SceneNames.h"

namespace {

// Milliseconds since the kernel started this process (/proc gives clock ticks).
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    // The process name sits in brackets and may itself hold spaces or brackets, so parsing starts
    // after the last ')'. Skipping two characters lands on field 3.
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;  // field 22: starttime
    const double startTicks = std::stod(field);
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    // Both times count from boot. At 100 ticks a second, a start of 12345 ticks is 123.45 s; with
    // an uptime of 123.50 s the result is 50 ms.
    return (uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty. The
// index rounds down: 600 samples at 0.95 give 569.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number reads as 0 and is raised to 10, so the sample lists are
    // never empty.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    core::setLogQuiet(true);
    const double atMain = msSinceProcessStart();
    const auto t0 = std::chrono::steady_clock::now();
    // Each reading is the total since t0, so the report subtracts neighbours to get the length of
    // a stage.
    auto since = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(); };
    auto eng = core::createEngine(core::EngineConfig{.headless = true});
    core::RegisterEngineDemo(eng->scenes());
    eng->scenes().loadScene(SceneNames::kEngineDemo);
    const double engineMs = since();
    // Not drawn, so that building the scene and the first draw are timed apart.
    eng->frame(1.f / 60.f, false);  // builds the scene
    const double sceneMs = since();
    eng->frame(1.f / 60.f, true);   // first drawn frame
    const double firstFrameMs = msSinceProcessStart();
    const double drawnMs = since();

    std::vector<double> update, draw;
    for (int i = 0; i < frames; ++i) {
        eng->frame(1.f / 60.f, true);
        update.push_back(eng->lastUpdateMs());
        draw.push_back(eng->lastDrawMs());
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // The 0.0 start value makes the sum a double.
    auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); };
    std::printf("first drawn frame: %.1f ms after process start (target < 150 ms)\n", firstFrameMs);
    std::printf("  of which: before main %.0f ms, engine %.1f ms, scene build %.1f ms, first draw %.1f ms\n", atMain,
                engineMs, sceneMs - engineMs, drawnMs - sceneMs);
    std::printf("update per frame:  mean %.3f ms, p95 %.3f ms (target < 0.5 ms)\n", mean(update), percentile(update, 0.95));
    std::printf("draw per frame:    mean %.3f ms, p95 %.3f ms (software renderer, 1080x1920)\n", mean(draw),
                percentile(draw, 0.95));
    // Linux gives ru_maxrss in kilobytes; the peak covers start-up as well as the timed frames.
    std::printf("peak memory:       %.1f MB (target < 60 MB)\n", ru.ru_maxrss / 1024.0);
    std::printf("frames:            %d\n", frames);
    return 0;
}
