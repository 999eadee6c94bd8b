// Frame cost of the art set's pictures at full screen (1080 x 1920) while
// the device tilts, drawn frame after frame:
//   - an empty frame (the floor),
//   - the plain picture,
//   - the displaced picture (the depth map bending a 42 x 72 grid),
//   - the live picture: the lake's rig redrawing its render target (picture
//     plus drifting clouds and glints) and the displaced grid over it.
// Each is timed on the software renderer (headless), and in a real window on
// each OpenGL renderer SDL offers when this machine has a display (without
// one it says so). The OpenGL driver's own name is printed: on a machine
// without a graphics chip (Mesa's llvmpipe under Xvfb) that is software GL
// on the processor, a stand-in that says nothing about a phone's GPU.
// Prints mean and 95th percentile milliseconds per drawn frame.
// Usage: bench_art_set_bench [frames]   (default 240; other arguments ignored)
//        xvfb-run -a -s '-screen 0 1200x2000x24' bench_art_set_bench   (software GL, no display)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/ArtLoadingTest.h"
#include "content/WqArtManager.h"
#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/RawImage.h"
#include "core/ui/UiBuild.h"

namespace {

enum class Shown { Nothing, Plain, Displaced, Live };
const char* Name(Shown s) {
    switch (s) {
        case Shown::Nothing: return "empty frame";
        case Shown::Plain: return "plain picture";
        case Shown::Displaced: return "displaced picture";
        case Shown::Live: return "live displaced picture";
    }
    return "";
}

struct Figures {
    double mean = 0, p95 = 0;
};

Figures Time(core::Engine& eng, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        // A slow sway, so the displacement (and the grid) changes every frame.
        const float t = static_cast<float>(i) / 60.f;
        core::input().setTiltOverride(core::Vec2{0.4f * std::sin(t * 1.7f), 0.25f * std::cos(t * 1.1f)});
        const auto t0 = std::chrono::steady_clock::now();
        eng.frame(1.f / 60.f, true);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : ms) sum += v;
    return {sum / static_cast<double>(ms.size()), sorted[static_cast<size_t>(0.95 * (sorted.size() - 1))]};
}

// The OpenGL driver's name ("llvmpipe (LLVM 15 ...)" for Mesa's software
// rasteriser), or "" when the renderer is not an OpenGL one.
std::string GlDriverName(const SDL_RendererInfo& info) {
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool IsSoftwareGl(const std::string& glName) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (glName.find(soft) != std::string::npos) return true;
    return false;
}

// `driver`: an SDL render driver to ask for in the window ("opengl"), or
// nullptr for SDL's own choice.
void Run(bool headless, int frames, const char* driver = nullptr) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver ? driver : "");
    // Without the wait for the display the figure is the drawing's own cost
    // (a 60 Hz display would floor every line at 16.7 ms).
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    core::EngineConfig cfg;
    cfg.headless = headless;
    // The full picture, pixel for pixel, as on a 1080 x 1920 phone.
    cfg.windowWidth = 1080;
    cfg.windowHeight = 1920;
    auto eng = core::createEngine(cfg);
    core::Renderer* r = eng->system<core::Renderer>();
    if (!r || !r->ok()) {
        std::printf("%s renderer: could not be created\n", headless ? "software" : "GPU");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r->sdl(), &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!headless && (software || (driver && std::string(info.name) != driver))) {
        std::printf("%s renderer: not offered here (SDL gave \"%s\"); not measured\n", driver ? driver : "GPU",
                    info.name);
        return;
    }
    if (headless) {
        std::printf("software renderer \"%s\" (headless), %d drawn frames each:\n", info.name, frames);
    } else {
        const std::string gl = GlDriverName(info);
        const char* what = gl.empty() ? "GPU" : IsSoftwareGl(gl) ? "SOFTWARE GL on the processor, not a GPU" : "GPU";
        std::printf("%s renderer \"%s\" in a real window, driver \"%s\" (%s; vsync off), %d drawn frames each:\n",
                    driver ? driver : "default", info.name, gl.empty() ? "?" : gl.c_str(), what, frames);
    }
    for (Shown shown : {Shown::Nothing, Shown::Plain, Shown::Displaced, Shown::Live}) {
        WqArtManager::Reset();
        const std::string sceneName = std::string("ArtBench") + std::to_string(static_cast<int>(shown));
        eng->scenes().registerScene(sceneName, [shown](core::Scene& scene) {
            auto& canvas = core::ui::build::canvas(scene, "Canvas");
            if (shown == Shown::Nothing) return;
            auto& pic = core::ui::build::element(canvas, "picture", core::ui::Place::fill(-64, -64, -64, -64));
            auto& image = pic.addComponent<core::ui::RawImage>();
            if (shown == Shown::Live) {
                pic.addComponent<ArtLoadingTest>().followPointerAlways = false;
                return;
            }
            image.texture = WqArtManager::GetTexture(0);
            if (shown == Shown::Displaced) {
                auto& ui = pic.addComponent<core::UiMaterial>();
                ui.material = WqArtManager::GetSceneMaterial(0, MaterialType::Displaced);
                ui.gridColumns = 42;
                ui.gridRows = 72;
            }
        });
        eng->scenes().loadScene(sceneName);
        eng->frame(1.f / 60.f, true);  // builds the scene and its materials
        Time(*eng, 20);  // warm caches (depth samples, rasterised sprites)
        const Figures f = Time(*eng, frames);
        std::printf("  %-24s %7.2f ms mean  %7.2f ms p95\n", Name(shown), f.mean, f.p95);
    }
    core::input().setTiltOverride(std::nullopt);
    WqArtManager::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 240;
    if (argc > 1 && argv[1][0] != '-') frames = std::max(10, std::atoi(argv[1]));
    core::setLogQuiet(true);
    // The windowed runs come first: a headless engine points SDL's video at
    // the dummy driver for the rest of the process.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
    if (hasDisplay) {
        for (const char* driver : {"opengl", "opengles2"}) Run(false, frames, driver);
    }
    Run(true, frames);
    if (!hasDisplay)
        std::printf("GPU renderer: no display on this machine (DISPLAY and WAYLAND_DISPLAY unset); not measured. "
                    "Under xvfb-run the OpenGL renderers run on Mesa's software GL.\n");
    return 0;
}
