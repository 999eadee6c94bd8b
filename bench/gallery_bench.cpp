// The gallery's picture effects on a 960 x 960 slot picture: each CPU pass
// alone, and the whole apply as the gallery does it (read back, pass, new
// texture) on the headless renderer. Then the resident memory while the
// gallery switches slots 100 times over a record with every picture open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <ctime>
#include <unistd.h>

#include "content/ImageLoader.h"
#include "content/PictureFilter.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/gfx/MaterialDraw.h"
#include "progress/GameVars.h"
#include "screens/UI_Gallery.h"
#include "screens/UI_GalleryFilter.h"
#include "ui/UI_Selectable_Base.h"
#include "ui/SceneNames.h"

namespace {
long ResidentKb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of this thread: on a busy machine wall time also counts the
// time other processes held the core.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** /*argv*/) {
    const auto dir = std::filesystem::temp_directory_path() / ("bingo_gallery_bench_" + std::to_string(getpid()));
    core::files::setPersistentDataPath(dir.string());
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    engine->scenes().registerScene(SceneNames::kGallery, UI_Gallery::Build);
    for (int s = 0; s < 4; ++s) GameVars::bingo.SetImageBeingRevealed(s / 2, s % 2, 20);
    engine->scenes().loadScene(SceneNames::kGallery);
    engine->runFrames(2);
    UI_Gallery* g = engine->scenes().findComponent<UI_Gallery>();
    g->InitScreen();
    for (int i = 0; i < 600 && (g->thumbnailsLoading() || g->pictureLoading()); ++i) engine->runFrames(1);
    const core::Texture picture = g->spr;
    auto& r = *engine->system<core::Renderer>();
    const std::vector<uint8_t> source = core::readTexturePixels(r, picture);
    std::printf("picture %dx%d\n", picture.width(), picture.height());

    // Medians: the machine may be shared, and one slow run says little.
    // Any argument (the test command's short mode) times fewer runs.
    const int kRuns = argc > 1 ? 3 : 31;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    UI_GalleryFilter::SourcePixels cache;
    auto t0 = std::chrono::steady_clock::now();
    core::Texture first = UI_GalleryFilter::Filtered(PictureFilter::Kind::Greyscale, picture, cache);
    std::printf("first effect on a new picture (reads it back): %.2f ms\n", Ms(std::chrono::steady_clock::now() - t0));
    std::printf("%-28s %9s %9s %18s %18s\n", "effect (median ms)", "pass", "pass cpu", "apply+upload", "apply+upload cpu");
    for (const auto& info : PictureFilter::All()) {
        std::vector<double> pass, passCpu, whole, wholeCpu;
        for (int i = 0; i < kRuns; ++i) {
            auto px = source;
            t0 = std::chrono::steady_clock::now();
            double c0 = CpuMs();
            PictureFilter::Apply(info.kind, px, picture.width(), picture.height());
            passCpu.push_back(CpuMs() - c0);
            pass.push_back(Ms(std::chrono::steady_clock::now() - t0));
            benchmark::DoNotOptimize(px.data());
            t0 = std::chrono::steady_clock::now();
            c0 = CpuMs();
            core::Texture t = UI_GalleryFilter::Filtered(info.kind, picture, cache);
            wholeCpu.push_back(CpuMs() - c0);
            whole.push_back(Ms(std::chrono::steady_clock::now() - t0));
            benchmark::DoNotOptimize(t);
        }
        std::printf("%-28s %9.2f %9.2f %18.2f %18.2f\n", info.nameKey, median(pass), median(passCpu), median(whole),
                    median(wholeCpu));
    }

    std::printf("slot switches  resident kB  cached pictures\n");
    for (int i = 1; i <= 100; ++i) {
        g->ImageGroupGroupPressed(&g->imageGroupGroup.GetItem(i % 4)->gameObject());
        for (int k = 0; k < 600 && g->thumbnailsLoading(); ++k) engine->runFrames(1);
        if (i == 1 || i % 20 == 0)
            std::printf("%13d %12ld %16zu\n", i, ResidentKb(), ImageLoader::Inst()->textureDictionary.size());
    }
    engine.reset();
    std::filesystem::remove_all(dir);
    return 0;
}
