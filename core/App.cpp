/*
 * Runs the game as one process: the command line becomes options, init turns them into overrides
 * and an engine, and run drives that engine. The order is parse, init, run, since init relies on
 * values parse has checked and run dereferences the engine init made. In run a script comes before
 * the random-input storm, then a screenshot, a fixed number of frames and the open-ended loop.
 * Game code can end the run through a process-wide exit code, which outranks the loop's own
 * result.
 */
#include "core/App.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>

#include "core/Device.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Monkey.h"
#include "core/Renderer.h"
#include "core/audio/AudioSystem.h"
#include "core/ScriptRunner.h"

namespace core {
namespace {
// Empty until requestExit is called, so a requested 0 differs from no request.
std::optional<int> g_exitCode;
}

// Works without an engine too: the code is kept and only the quit request is skipped. A later call
// replaces an earlier code.
void App::requestExit(int code) {
    g_exitCode = code;
    if (hasEngine()) core::engine().requestQuit();
}

App::App(std::string name) : cli_(name + " - a bingo quest for touch screens", name) {
    cli_.add_flag("--headless", opts_.headless, "No window or audio device; simulated time (1/60 s a frame)");
    cli_.add_option("--data-dir", opts_.dataDir, "Folder for the save file and settings");
    cli_.add_option("--seed", opts_.seed, "Seed of the global random source");
    cli_.add_option("--language", opts_.language, "Overrides the system language (English name, e.g. Korean)");
    cli_.add_option("--utc-now", opts_.utcNow, "Overrides the UTC clock (YYYY-MM-DDTHH:MM:SSZ)");
    cli_.add_option("--tilt", opts_.tilt, "Holds the device tilt at X,Y in g (each -2 ... 2), e.g. -0.4,0");
    cli_.add_option("--scene", opts_.scene, "Start at this scene instead of the splash screen");
    cli_.add_option("--script", opts_.script, "Run an automation script")->check(CLI::ExistingFile);
    cli_.add_option("--monkey", opts_.monkey,
                    "Throw N random taps, drags, long presses and keys at the game (seeded by --seed), then exit")
        ->check(CLI::PositiveNumber);
    cli_.add_flag("--list-scenes", opts_.listScenes, "Print the name of every scene --scene can start, then exit");
    cli_.add_option("--screenshot", opts_.screenshot, "Render --frames frames and write the last as PNG");
    // 0 is accepted and means no fixed number: without another mode, run then goes on until the
    // game quits.
    cli_.add_option("--frames", opts_.frames, "Frames to run (with --screenshot, or alone)")->check(CLI::NonNegativeNumber);
    cli_.add_option("--log", opts_.logFile, "Write every log line to this file");
    cli_.add_flag("--verbose", opts_.verbose, "Also log trace lines (per-row detail of the loaders)");
    cli_.add_option("--capture-audio", opts_.captureAudio, "Write the mixed sound output to this WAV file");
    cli_.add_option("--window", opts_.windowWidth, "Window width (the height follows the portrait aspect)");
    cli_.add_flag("--layout-guides", opts_.layoutGuides,
                  "Authoring view: keep the layout guides (piece outlines, screen corners) on screen");
    cli_.footer(
        "Script commands (one a line, '#' starts a comment):\n"
        "  wait SECONDS | frames N | key escape|back|space|enter|LETTER | quit\n"
        "  tap PATH               fails when the object is missing, inactive, covered or not unique\n"
        "  tap-if PATH            taps when it could, otherwise goes on (fails only when not unique)\n"
        "  expect-screen NAME | expect-text PATH TEXT | screenshot FILE.png\n"
        "  expect-text PATH TEXT*  a trailing '*' takes any text that begins with TEXT\n"
        "  expect-pixel X Y #RRGGBB [TOLERANCE]   the frame's colour at a design pixel\n"
        "  expect-shown PATH | expect-hidden PATH   the object is (not) shown\n"
        "  expect-quit            the game quits within a second; quitting anywhere else fails\n"
        "  repeat N ... end       runs the commands between N times (blocks nest)\n"
        "PATH is an object's name or \"A/B/C\": A anywhere, each further part at any depth below\n"
        "the part before (\"UI_TreasuresOverlay/closeButton\"). See core/ScriptRunner.h.");
}

// The engine goes while SDL is still up. Left to the member's own destruction, it would go after
// SDL_Quit had shut the subsystems down.
App::~App() {
    engine_.reset();
    SDL_Quit();
}

std::optional<int> App::parse(int argc, char** argv) {
    try {
        cli_.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through an exception too; exit prints the text and gives 0 for
        // help, another code for a real error.
        return cli_.exit(e);
    }
    // An empty folder looks the same as the flag not given, so the count tells the two apart.
    if (cli_.count("--data-dir") && opts_.dataDir.empty()) {
        std::cerr << "--data-dir: expected a folder, got an empty value\n";
        return 2;
    }
    // Checked here so that init can parse the same text again without testing the result.
    if (!opts_.utcNow.empty() && !device::parseUtc(opts_.utcNow)) {
        std::cerr << "--utc-now: expected YYYY-MM-DDTHH:MM:SSZ, got \"" << opts_.utcNow << "\"\n";
        return 2;
    }
    if (!opts_.language.empty()) {
        const std::string name = device::canonicalLanguageName(opts_.language);
        if (name.empty()) {
            std::cerr << "--language: unknown language \"" << opts_.language << "\" (an English name such as Korean)\n";
            return 2;
        }
        // The canonical name replaces what was typed, and init passes that one on.
        opts_.language = name;
    }
    // g is thrown away here; init parses the text again for its value.
    if (std::optional<Vec2> g; !opts_.tilt.empty() && !ScriptRunner::parseTilt(opts_.tilt, g)) {
        std::cerr << "--tilt: expected X,Y in g (each -2 ... 2), got \"" << opts_.tilt << "\"\n";
        return 2;
    }
    // A picture needs at least one frame: --screenshot alone gets 1, while --frames 30 beside it
    // stays 30.
    if (!opts_.screenshot.empty() && opts_.frames <= 0) opts_.frames = 1;
    if (opts_.monkey > 0 && (!opts_.script.empty() || !opts_.screenshot.empty())) {
        std::cerr << "--monkey cannot be combined with --script or --screenshot\n";
        return 2;
    }
    if (!opts_.screenshot.empty() && !opts_.script.empty()) {
        std::cerr << "--screenshot and --script cannot be combined (a script takes its own screenshots)\n";
        return 2;
    }
    // Integer arithmetic, multiplied first: 540 * 16 / 9 = 960. Other widths may lose a fraction:
    // 500 gives 8000 / 9 = 888.
    opts_.windowHeight = opts_.windowWidth * 16 / 9;
    return std::nullopt;
}

// The steps build on each other: the log is set up first so later steps can report to it, the data
// folder is set before the lock is taken in it, and the language and clock overrides are in place
// before the engine is created. A false return before createEngine leaves engine_ null, so run
// must not follow it.
bool App::init() {
    setLogVerbose(opts_.verbose);
    if (!opts_.logFile.empty() && !setLogFile(opts_.logFile)) {
        std::cerr << "--log: cannot write " << opts_.logFile << "\n";
        return false;
    }
    if (!opts_.dataDir.empty()) files::setPersistentDataPath(opts_.dataDir);
    logDebug("content folder " + files::contentRoot() + ", resources " + files::resourcesRoot());
    // Only AlreadyRunning stops the start, before an engine is made; without a lock the game goes
    // on.
    switch (instance_.acquire(files::persistentDataPath())) {
        case SingleInstance::Result::AlreadyRunning:
            std::cerr << "the game is already running with the data folder " << files::persistentDataPath()
                      << "; it was brought to the front\n";
            alreadyRunning_ = true;
            return false;
        case SingleInstance::Result::NoLock:
            // An unusable folder is told once, below; anything else is worth its own line.
            if (files::persistentDataProblem().empty())
                logError("no instance lock could be taken in the data folder " + files::persistentDataPath());
            break;
        case SingleInstance::Result::First: break;
    }
    if (const std::string& problem = files::persistentDataProblem(); !problem.empty())
        logError("the data folder " + files::persistentDataPath() + " cannot be used: " + problem +
                 "; settings and progress are not kept this session");
    if (!opts_.language.empty()) device::setSystemLanguageOverride(opts_.language);
    // Headless frames simulate 1/60 s each, whatever time they really take, so the overridden
    // clock follows game time there: 600 frames stand for 10 s.
    if (!opts_.utcNow.empty())
        device::setUtcNowOverride(device::parseUtc(opts_.utcNow), opts_.headless ? device::OverrideAdvance::GameTime
                                                                                 : device::OverrideAdvance::WallTime);
    EngineConfig cfg;
    cfg.headless = opts_.headless;
    cfg.windowWidth = opts_.windowWidth;
    cfg.windowHeight = opts_.windowHeight;
    cfg.authoringView = opts_.layoutGuides;
    engine_ = createEngine(cfg);
    if (!engine_->system<Renderer>() || !engine_->system<Renderer>()->ok()) {
        logError("no renderer could be created");
        return false;
    }
    ScriptRunner::installUiHooks();
    if (std::optional<Vec2> g; !opts_.tilt.empty() && ScriptRunner::parseTilt(opts_.tilt, g)) input().setTiltOverride(g);
    return true;
}

void App::startUp() {
    if (started_) return;
    // Set before the callback runs, so a second call does nothing, and run does not start the game
    // again after a benchmark has called this.
    started_ = true;
    if (startup_) startup_(*engine_, opts_.scene);
    engine_->prepareFirstFrame();
}

int App::run() {
    startUp();
    // Comes after startUp because the start-up callback registers the scenes. This early return,
    // like the one for a failed capture, skips the shutdown callback.
    if (opts_.listScenes) {
        for (const std::string& name : engine_->scenes().registeredNames()) std::cout << name << "\n";
        return 0;
    }
    if (!opts_.captureAudio.empty() && !audio::startCapture(opts_.captureAudio)) {
        logError("--capture-audio: cannot write " + opts_.captureAudio);
        return 1;
    }
    int code = 0;
    // requestExit may have been called during startUp; the loops are then skipped and its code is
    // picked up below.
    if (g_exitCode) {
        // The start-up already failed (an unknown scene): nothing to run or photograph.
    } else if (!opts_.script.empty()) {
        code = runScript();
    } else if (opts_.monkey > 0) {
        code = runMonkey();
    } else if (!opts_.screenshot.empty()) {
        code = runScreenshot();
    } else if (opts_.frames > 0) {
        engine_->runFrames(opts_.frames);
    } else {
        engine_->run();
    }
    // A requested code wins even over a failed loop: if a script run gives 1 but the game asked
    // for 0, the result is 0.
    if (g_exitCode) code = *g_exitCode;
    if (!opts_.captureAudio.empty()) audio::stopCapture();
    // The engine still exists here; it goes in the destructor.
    if (shutdown_) shutdown_();
    return code;
}

// Answers 2 when the script cannot be read or parsed, before a frame has run; 1 when a command
// fails or the game quits too early; otherwise 0.
int App::runScript() {
    std::string error;
    auto text = files::readText(opts_.script);
    auto commands = text ? ScriptRunner::parse(*text, error) : std::nullopt;
    if (!commands) {
        std::cerr << (text ? error : "cannot read script " + opts_.script) << "\n";
        return 2;
    }
    ScriptRunner runner(*engine_, std::move(*commands));
    // One frame first, so the start scene (queued by the start-up) is built
    // before the first command looks for its objects.
    engine_->frame(1.f / 60.f, !opts_.headless);
    // Headless runs draw only when a screenshot asks; a window draws always.
    while (!engine_->quitRequested() && runner.step()) engine_->frame(1.f / 60.f, !opts_.headless);
    // The loop tests for a quit before each step, so a quit leaves the remaining commands unrun.
    // That is an error unless the runner had finished or was expecting the quit.
    if (engine_->quitRequested() && !runner.finished() && !runner.quitIsExpected()) {
        std::cerr << "the game quit before the script ended\n";
        logError("the game quit before the script ended");
        return 1;
    }
    if (runner.failed()) {
        std::cerr << runner.error() << "\n";
        logError(runner.error());
        return 1;
    }
    return 0;
}

int App::runMonkey() {
    // Without --seed the storm is seeded with 1, a fixed value, and the log line below tells which
    // seed was used.
    Monkey monkey(*engine_, opts_.monkey, opts_.seed.value_or(1));
    if (restart_) monkey.setRestart([this](const std::string& scene) { restart_(*engine_, scene); });
    const bool window = !opts_.headless;
    logDebug("monkey: " + std::to_string(opts_.monkey) + " events, seed " + std::to_string(opts_.seed.value_or(1)));
    // Headless storms draw one frame in 1200 (every 20 game seconds): the
    // drawing code gets its share of the storm, while drawing every frame
    // in software would make a long storm take hours.
    constexpr uint64_t kDrawEvery = 1200;
    // The draw test picks the last frame of each block of 1200, so frames 1199, 2399 and so on are
    // drawn, and a headless storm of fewer than 1200 frames draws none.
    for (uint64_t frame = 0; monkey.step(); ++frame) {
        engine_->frame(1.f / 60.f, window || frame % kDrawEvery == kDrawEvery - 1);
        // A quit that the device layer reports as well does not end the storm here.
        if (engine_->quitRequested() && !device::quitRequested()) break;  // the window was closed
    }
    std::string seen;
    for (const std::string& s : monkey.scenesSeen()) seen += (seen.empty() ? "" : " ") + s;
    logDebug("monkey: survived " + std::to_string(monkey.eventsThrown()) + " events, " +
             std::to_string(monkey.restarts()) + " restarts" +
             (Monkey::memoryFigures().empty() ? "" : ", " + Monkey::memoryFigures()) + "; scenes: " + seen);
    return 0;
}

int App::runScreenshot() {
    // Must finish before the save, which then takes the state after the last frame. A failed save
    // gives 1, unless run replaces it with a requested code.
    engine_->runFrames(opts_.frames, true);
    Renderer* r = engine_->system<Renderer>();
    if (!r->saveScreenshot(opts_.screenshot)) {
        std::cerr << "could not write " << opts_.screenshot << "\n";
        return 1;
    }
    return 0;
}

}  // namespace core
