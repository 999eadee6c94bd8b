#include "core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/Device.h"
#include "core/Log.h"

namespace core {
namespace {
Engine* g_engine = nullptr;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Visits the active, enabled components of an active subtree in tree order.
// Components and children added during the visit are seen from the next frame.
void visit(GameObject& obj, const std::function<void(Component&)>& fn) {
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    const size_t nc = obj.components().size();
    for (size_t i = 0; i < nc; ++i) {
        Component& c = *obj.components()[i];
        if (c.enabled() && !c.isDestroyed()) fn(c);
        if (!obj.activeSelf() || obj.isDestroyed()) return;
    }
    const size_t nch = obj.childCount();
    for (size_t i = 0; i < nch && i < obj.childCount(); ++i) visit(*obj.child(i), fn);
}
}  // namespace

Engine& engine() { return *g_engine; }
bool hasEngine() { return g_engine != nullptr; }

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
    g_engine = this;
    time() = Time{};
}

Engine::~Engine() {
    scenes_.unloadAll();
    tasks_.clear();
    for (auto& hook : shutdownHooks_) hook();
    // Systems go in reverse order of creation (the renderer, made first, last).
    while (!systems_.empty()) systems_.pop_back();
    g_engine = nullptr;
}

bool Engine::quitRequested() const { return quit_ || device::quitRequested(); }

void Engine::forEachComponent(const std::function<void(Component&)>& fn) {
    for (Scene* s : scenes_.loadedScenes()) {
        const size_t n = s->roots().size();
        for (size_t i = 0; i < n && i < s->roots().size(); ++i) visit(*s->roots()[i], fn);
    }
}

void Engine::startPass() {
    // start() may create objects whose own start() then runs in this pass too.
    for (int guard = 0; guard < 8; ++guard) {
        bool any = false;
        forEachComponent([&](Component& c) {
            if (c.startedInternal()) return;
            c.markStartedInternal();
            any = true;
            c.start();
        });
        if (!any) break;
    }
}

void Engine::fixedSteps() {
    Time& t = time();
    accumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    // A small tolerance keeps float time from skipping a step it is due.
    while (step > 0 && accumulator_ + 1e-7 >= step) {
        accumulator_ -= step;
        t.fixedTime += step;
        ++t.fixedStepCount;
        forEachComponent([&](Component& c) {
            if (c.startedInternal()) c.fixedUpdate(t.fixedDeltaTime);
        });
        tasks_.resumeFixedStep();
    }
}

void Engine::frame(float dt, bool drawFrame) {
    Time& t = time();
    const double t0 = nowMs();
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    if (eventPump_) eventPump_();
    for (auto& s : systems_) s.sys->onFrameBegin();
    startPass();
    fixedSteps();
    for (auto& s : systems_) s.sys->preUpdate(t.deltaTime);
    forEachComponent([&](Component& c) {
        if (c.startedInternal()) c.update(t.deltaTime);
    });
    tasks_.resumeFrame();
    for (auto& s : systems_) s.sys->lateUpdate(t.deltaTime);
    const double t1 = nowMs();
    lastDrawn_ = drawFrame;
    if (drawFrame) {
        std::vector<EngineSystem*> order;
        for (auto& s : systems_) order.push_back(s.sys.get());
        std::stable_sort(order.begin(), order.end(),
                         [](auto* a, auto* b) { return a->drawOrder() < b->drawOrder(); });
        for (auto* s : order) s->draw();
    }
    const double t2 = nowMs();
    tasks_.resumeEndOfFrame();
    scenes_.endOfFrame();
    for (auto& s : systems_) s.sys->onFrameEnd();
    lastUpdateMs_ = (t1 - t0) + (nowMs() - t2);
    lastDrawMs_ = t2 - t1;
}

void Engine::prepareFirstFrame() {
    startPass();
    scenes_.endOfFrame();
}

void Engine::runFrames(int n, bool drawLast) {
    for (int i = 0; i < n && !quitRequested(); ++i) {
        if (betweenFrames_) betweenFrames_();
        if (quitRequested()) break;
        frame(1.f / 60.f, drawLast && i == n - 1);
    }
}

void Engine::run() {
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quitRequested()) {
        if (betweenFrames_) betweenFrames_();
        if (quitRequested()) break;
        if (cfg_.headless) {
            frame(1.f / 60.f, true);
            continue;
        }
        if (suspended_) {
            // A desktop window in the background rests as a phone app does:
            // no frames and no game time, only the events that wake it.
            if (eventPump_) eventPump_();
            SDL_Delay(50);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        frame(std::clamp(dt, 0.f, 0.25f), true);
        // Vsync paces the loop where the driver has it; otherwise sleep (never
        // spin) until the target frame time has passed.
        const int fps = std::max(1, time().targetFrameRate);
        const double spent = (SDL_GetPerformanceCounter() - now) / freq;
        const double budget = 1.0 / fps;
        if (spent < budget * 0.9) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
}

void Engine::sendApplicationFocus(bool focused) {
    if (!cfg_.headless) suspended_ = !focused;
    for (auto& s : systems_) s.sys->onFocus(focused);
    forEachComponent([&](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::sendApplicationPause(bool paused) {
    forEachComponent([&](Component& c) { c.onApplicationPause(paused); });
}

}  // namespace core
