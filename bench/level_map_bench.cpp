// Scrolling the level map from the bottom to the top in a headless run:
// the update work of each frame (input, layout, culling, animations; no
// drawing) and how many level buttons draw at each step. Prints its figures;
// the goal is under 1 ms per frame on the desktop.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <unistd.h>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/ui/ScrollRect.h"
#include "progress/GameVars.h"
#include "screens/ScreenList.h"
#include "screens/UI_LevelSelect.h"
#include "screens/UI_LevelSelectButton.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"

namespace {
// CPU time of this thread: the machine's other work does not count.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

int main() {
    core::setLogQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("bingo_map_bench_" + std::to_string(getpid()));
    core::files::setPersistentDataPath(dir.string());
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    ScreenList::RegisterAll(engine->scenes());
    GameVars::DoReset();
    GameVars::ConnectEngineClock();
    GameVars::bingo.saveState.hasShownFirstTimeHelp = true;
    GameVars::bingo.SetNumBingos(160);  // half the map done: every kind of button
    GlobalUIController::screenName = SceneNames::kLevelSelect;
    engine->scenes().loadScene(SceneNames::kLevelSelect);
    engine->runFrames(90);
    UI_LevelSelect* map = engine->scenes().findComponent<UI_LevelSelect>();
    if (!map || !map->scrollRect) {
        std::fprintf(stderr, "level map did not open\n");
        return 1;
    }

    constexpr int kFrames = 600;  // ten seconds from the bottom to the top
    std::vector<double> ms;
    ms.reserve(kFrames);
    int minDrawn = 80, maxDrawn = 0;
    for (int f = 0; f <= kFrames; ++f) {
        map->scrollRect->setVerticalNormalizedPosition(static_cast<float>(f) / kFrames);
        const double t0 = ThreadCpuMs();
        engine->runFrames(1);
        ms.push_back(ThreadCpuMs() - t0);
        int drawn = 0;
        for (UI_Selectable_Base* item : map->levelGroup.GetItems())
            drawn += static_cast<UI_LevelSelectButton*>(item)->isVisible;
        minDrawn = std::min(minDrawn, drawn);
        maxDrawn = std::max(maxDrawn, drawn);
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::printf("level map scroll, %zu frames: update work (thread CPU time) mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms\n",
                ms.size(), mean, sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100], sorted.back());
    const auto worst = std::max_element(ms.begin(), ms.end()) - ms.begin();
    std::printf("slowest frame: %td (of 0..%d)\n", worst, kFrames);
    std::printf("level buttons drawing per frame: %d to %d of 80\n", minDrawn, maxDrawn);
    engine.reset();
    std::filesystem::remove_all(dir);
    return 0;
}
