#pragma once
// App: the game process. Parses the command line, creates the engine with
// its systems, applies the overrides (data folder, seed, language, clock),
// then runs the desktop loop, a scripted headless run or a screenshot run.
//
// The game adds its own flags through cli() before parse(), and its start-up
// through setStartup(): it registers the scenes and loads the first one.
//
// Ownership: App owns the Engine for the life of the process.
#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/SingleInstance.h"

namespace core {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::string language;
    std::string utcNow;
    std::string tilt;        // "X,Y" in g: a fixed device tilt (headless screenshots)
    std::string scene;       // developer start; empty: the game's first scene
    std::string script;
    uint64_t monkey = 0;  // random input events to throw; 0: none
    bool listScenes = false;
    std::string screenshot;
    int frames = 0;
    std::string logFile;
    bool verbose = false;
    std::string captureAudio;  // WAV file of the mixed output
    int windowWidth = 540;
    int windowHeight = 960;
    bool layoutGuides = false;  // the authoring view: layout guides stay on screen
};

class App {
public:
    explicit App(std::string name);
    ~App();

    CLI::App& cli() { return cli_; }
    const AppOptions& options() const { return opts_; }

    // Parses argv. Returns nullopt to go on, or the exit code to leave with
    // (help printed, or a clear message for a bad flag).
    std::optional<int> parse(int argc, char** argv);

    // Creates the engine and applies the overrides. False on a fatal error
    // (already logged), or when the game already runs with the same data
    // folder (alreadyRunning(): that one was asked to come forward).
    bool init();
    bool alreadyRunning() const { return alreadyRunning_; }
    Engine& engine() { return *engine_; }

    // Called once after init: registers scenes and loads the first one.
    // `scene` is the developer start (--scene), or empty.
    void setStartup(std::function<void(Engine&, const std::string& scene)> fn) { startup_ = std::move(fn); }
    // How the game starts again after the player quit, without a new
    // process: the random-input storm uses it, so a storm that quits on the
    // title carries on from a start as fresh as the real one (navigation
    // state included). Without it the storm only reloads the scene.
    void setRestart(std::function<void(Engine&, const std::string& scene)> fn) { restart_ = std::move(fn); }
    // Called when the run ends, before the engine goes (for final reports).
    void setShutdown(std::function<void()> fn) { shutdown_ = std::move(fn); }

    // Runs the start-up once (run() does it when nobody did): benchmarks
    // call it to drive the frames themselves.
    void startUp();
    // Runs to the end; returns the process exit code.
    int run();
    // Game code may end the run with a code (autoplay, fatal content error).
    static void requestExit(int code);

private:
    int runScript();
    int runMonkey();
    int runScreenshot();

    CLI::App cli_;
    AppOptions opts_;
    std::unique_ptr<Engine> engine_;
    std::function<void(Engine&, const std::string&)> startup_;
    std::function<void(Engine&, const std::string&)> restart_;
    std::function<void()> shutdown_;
    SingleInstance instance_;
    bool alreadyRunning_ = false;
    bool started_ = false;
};

}  // namespace core
