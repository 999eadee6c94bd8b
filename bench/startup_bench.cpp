// Cost of starting the game headless, as a player's device pays it: CPU time
// of the whole process (every thread, from exec) until the first complete
// picture of the title screen and of a four-card round, and the peak
// resident memory by then. "Complete" is the first frame with the screen's
// cover fully open and no content job left; only that frame is drawn.
//
// Each start is its own process (this program re-runs itself), so no cache
// of one start helps the next except the on-disk ones a real second start
// would also find. Medians of the runs are printed; CPU time keeps the
// figures steady on a busy machine.
//
// Usage: bench_startup_bench [runs]              (default 9)
//        bench_startup_bench --child SCENE DATADIR   (one start; prints one line)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/WorkerPool.h"
#include "bench/ChildRun.h"
#include "core/main/GameStartup.h"
#include "ui/SceneLoaderBase.h"
#include "ui/SceneNames.h"

namespace {

// The picture is complete once a screen loader has started, every loader's
// cover is open again, and nothing is waiting on a worker.
bool PictureComplete(core::Engine& eng, const std::string& scene) {
    if (!eng.scenes().getScene(scene)) return false;
    bool anyLoader = false;
    for (core::Scene* s : eng.scenes().loadedScenes())
        for (auto& r : s->roots()) {
            std::vector<SceneLoaderBase*> loaders;
            r->getComponentsInChildren(loaders, false);
            for (auto* l : loaders) {
                anyLoader = true;
                if (!l->startedInternal() || l->alpha > 0) return false;
            }
        }
    auto* pool = eng.system<core::WorkerPool>();
    return anyLoader && (!pool || pool->pendingJobs() == 0);
}

int Child(const std::string& scene, const std::string& dataDir) {
    core::setLogQuiet(true);
    core::App app("bingo");
    game::AddCommandLineOptions(app);
    std::vector<std::string> args = {"bingo", "--headless", "--data-dir", dataDir, "--seed", "7", "--scene", scene};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    if (app.parse(static_cast<int>(argv.size()), argv.data())) return 2;
    if (!app.init()) return 2;
    game::InstallStartup(app);
    app.startUp();
    core::Engine& eng = app.engine();
    for (int frame = 1; frame <= 600; ++frame) {
        // Frames before the complete one are not drawn, as a headless
        // screenshot run skips them: the figure is the cost of the picture,
        // not of the transition that opens it.
        eng.frame(1.f / 60.f, false);
        if (PictureComplete(eng, scene)) {
            eng.system<core::Renderer>()->renderFrame();
            const bench::ProcessUsage u = bench::ReadProcessUsage();
            std::printf("%d %.2f %.2f\n", frame, u.cpuMs, u.peakMb);
            return 0;
        }
    }
    return 3;
}

struct Result {
    int frame = 0;
    double cpuMs = 0, peakMb = 0;
};

bool RunChild(const std::string& scene, const std::string& dataDir, Result& out) {
    std::string line;
    return bench::RunSelfAsChild("bench_startup_bench", {scene, dataDir}, line) &&
           std::sscanf(line.c_str(), "%d %lf %lf", &out.frame, &out.cpuMs, &out.peakMb) == 3;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const auto root = std::filesystem::temp_directory_path() / ("bingo_startup_bench_" + std::to_string(getpid()));
    struct Case {
        const char* label;
        const char* scene;
        double targetMs, targetMb;
    };
    const Case cases[] = {
        {"title", SceneNames::kTitle, 100, 45},
        {"two-card round", SceneNames::kRound, 150, 60},
        {"four-card round", SceneNames::kRound4Cards, 150, 60},
    };
    std::printf("CPU from process start to the first complete picture (median of %d starts)\n", runs);
    int failures = 0;
    for (const Case& c : cases) {
        std::vector<double> cpu, mb;
        int frame = 0;
        for (int i = 0; i < runs; ++i) {
            // Every start has its own fresh data folder: a first start.
            const auto dir = root / (std::string(c.scene) + "_" + std::to_string(i));
            Result r;
            if (!RunChild(c.scene, dir.string(), r)) {
                ++failures;
                continue;
            }
            frame = r.frame;
            cpu.push_back(r.cpuMs);
            mb.push_back(r.peakMb);
        }
        std::printf("  %-16s frame %3d  CPU %6.1f ms (target <= %.0f)  peak RSS %5.1f MB (target <= %.0f)\n", c.label,
                    frame, Median(cpu), c.targetMs, Median(mb), c.targetMb);
    }
    std::filesystem::remove_all(root);
    if (failures) std::printf("%d starts failed\n", failures);
    return failures ? 1 : 0;
}
