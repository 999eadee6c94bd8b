#pragma once
// Engine: the process-wide holder of the frame loop and its subsystems.
//
// One Engine exists while the game runs (core::engine()). It owns the scene
// manager, the task runner and the clock directly, and a list of
// EngineSystems (renderer, UI event system, audio, tweens, animation) that
// hook into fixed points of each frame:
//
//   poll input -> advance clock -> start() pass -> fixed steps
//   -> systems.preUpdate (UI input routing) -> update() -> task waits
//   -> systems.lateUpdate (tweens, clips, layout) -> draw (when needed)
//   -> end-of-frame tasks -> queued scene loads/unloads, destroyed objects.
//
// Tests create an Engine with EngineConfig{.headless = true} and step it
// frame by frame with runFrames().
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Scene.h"
#include "core/Task.h"
#include "core/Time.h"

namespace core {

class Engine;

// A subsystem driven by the frame loop. Ownership: the Engine owns it.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void onFrameBegin() {}                 // after input, before fixed steps
    virtual void preUpdate(float /*dt*/) {}       // before components' update()
    virtual void lateUpdate(float /*dt*/) {}      // after update() and task waits
    virtual void draw() {}                         // only on frames that are drawn
    virtual void onFrameEnd() {}                   // after end-of-frame tasks
    virtual void onFocus(bool /*focused*/) {}
    virtual int drawOrder() const { return 0; }    // lower draws first
};

struct EngineConfig {
    bool headless = false;      // dummy drivers, software renderer, simulated time
    int designWidth = 1080;
    int designHeight = 1920;
    int windowWidth = 540;      // desktop window; headless draws at design size
    int windowHeight = 960;
    std::string title = "Bingo";
    // The authoring view (--layout-guides): authoring-only guides and
    // helpers stay in the scenes instead of removing themselves.
    bool authoringView = false;
};

class Engine {
public:
    explicit Engine(EngineConfig cfg);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return cfg_; }
    bool headless() const { return cfg_.headless; }
    SceneManager& scenes() { return scenes_; }
    TaskRunner& tasks() { return tasks_; }

    template <class T>
    T& addSystem(std::unique_ptr<T> sys) {
        T& ref = *sys;
        systems_.push_back({std::type_index(typeid(T)), std::move(sys)});
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.sys.get());
        return nullptr;
    }

    // Runs one frame. `dt` is the unscaled frame time (headless: 1/60).
    // `draw` false skips drawing (long simulated runs).
    void frame(float dt, bool draw);
    // Headless helper: n frames of 1/60 s each; draws only the last when asked.
    void runFrames(int n, bool drawLast = false);
    // Before the first frame: starts what the start-up created and builds the
    // scenes it queued, so the first frame drawn already shows them.
    void prepareFirstFrame();
    // Desktop loop until quit; paced by vsync or by the target frame rate.
    void run();
    // Stops the loop at the end of the current frame.
    void requestQuit() { quit_ = true; }
    bool quitRequested() const;

    // Callbacks between frames (the automation script, the benchmark).
    void setBetweenFrames(std::function<void()> fn) { betweenFrames_ = std::move(fn); }
    // Platform events (window, keys, pointer) are read from SDL by this;
    // the input system installs it.
    void setEventPump(std::function<void()> fn) { eventPump_ = std::move(fn); }
    // Runs when the engine goes, after its scenes and before its systems:
    // a process-wide cache lets go of its textures there, while the
    // renderer that made them still exists.
    void atShutdown(std::function<void()> fn) { shutdownHooks_.push_back(std::move(fn)); }

    // Application focus/pause as sent to every component. A desktop window
    // that loses focus also suspends run() until it has focus again (no
    // frames, no game time, no sound), as a phone suspends a hidden app.
    void sendApplicationFocus(bool focused);
    bool suspended() const { return suspended_; }
    void sendApplicationPause(bool paused);

    // Per-frame measurements of the last frame (benchmarks).
    double lastUpdateMs() const { return lastUpdateMs_; }
    double lastDrawMs() const { return lastDrawMs_; }
    bool frameWasDrawn() const { return lastDrawn_; }

private:
    bool suspended_ = false;
    void forEachComponent(const std::function<void(Component&)>& fn);
    void startPass();
    void fixedSteps();

    EngineConfig cfg_;
    SceneManager scenes_;
    TaskRunner tasks_;
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> sys;
    };
    std::vector<SystemEntry> systems_;
    std::function<void()> betweenFrames_;
    std::function<void()> eventPump_;
    std::vector<std::function<void()>> shutdownHooks_;
    double accumulator_ = 0;
    bool quit_ = false;
    double lastUpdateMs_ = 0, lastDrawMs_ = 0;
    bool lastDrawn_ = false;
};

// The running engine. Valid between Engine construction and destruction.
Engine& engine();
bool hasEngine();

}  // namespace core
