#pragma once
// ScriptRunner: plays an automation script against the running game, one
// command between frames. Used by headless test runs and reviewers:
//
//   # comments start with '#'
//   wait 1.5                 simulated seconds (frames of 1/60 s)
//   frames 30
//   tap Canvas/buttonPlay    a path or a unique object name; fails when the
//                            object is missing, inactive or covered, or
//                            when several objects match
//   tap-if Chest_1           taps when the object is there, active and not
//                            covered, otherwise goes on (for flows whose
//                            length depends on the game); still fails
//                            when several objects match
//   key escape               escape, back, or a single letter
//   expect-screen UI_TitleScreen
//   expect-text Canvas/title Hello world
//   expect-text pageLabel 2 / *   a trailing '*' matches any text that
//                            begins so
//   expect-pixel 540 960 #6A3FD6 [30]
//                            the rendered frame at x y (design pixels)
//                            has that colour, each channel within the
//                            tolerance (default 24)
//   expect-hidden backToQuitOverlay   the object exists and is not shown
//   expect-shown callSpeed_5/tick     the object exists and is shown
//   screenshot out.png
//   expect-quit              the game quits within a second (exit code 0);
//                            a game that quits at any other command fails
//   tilt -0.3 0.1            holds the device tilt at x y in g (each -2 ... 2)
//                            from now on, as a phone's accelerometer would
//                            report it; "tilt off" gives it back to the
//                            device or its desktop stand-in
//   quit
//   repeat 33                the commands up to the matching "end" run
//     tap nextDaub           33 times (blocks nest; a failure names the
//     wait 3.5               line inside the block)
//   end
//
// Paths: "A/B/C" starts at any object named A, and each further part
// matches at any depth below the part before it, so
// "UI_TreasuresOverlay/closeButton" is the close button anywhere below the
// chest overlay's root. Roots of screens and overlays carry their
// component's name, which keeps two "closeButton"s apart.
//
// A failed command stops the run with one line naming the command and its
// line number. The game answers "which screen" and "what text" through the
// hooks below (the UI toolkit and the screen manager install them).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"

namespace core {

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::string arg;     // everything after the verb (trimmed)
    std::string arg2;    // expect-text: the text after the path
    double number = 0;   // wait / frames
    std::string source;  // the original line, for messages
};

class ScriptRunner {
public:
    // Parses the script; on a syntax error returns nullopt and sets `error`.
    static std::optional<std::vector<ScriptCommand>> parse(const std::string& text, std::string& error);
    // "X Y" or "X,Y" in g (each -2 ... 2) -> that tilt; "off" -> none.
    // False for anything else.
    static bool parseTilt(const std::string& text, std::optional<Vec2>& out);

    ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands);

    // Runs until the next command that needs frames; returns false once the
    // script has finished (successfully or not).
    bool step();
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    // The game quitting now is what the script waits for: an expect-quit
    // runs or is the next command.
    bool quitIsExpected() const {
        return expectingQuit_ || (framesToRun_ == 0 && next_ < commands_.size() && commands_[next_].verb == "expect-quit");
    }
    const std::string& error() const { return error_; }

    // Hooks ------------------------------------------------------------------
    // The engine's own: taps through the UI event system, texts of UI labels.
    static void installUiHooks();
    // The current screen's name (default: the active scene's name).
    static void setScreenNameProvider(std::function<std::string()> fn);
    // The visible text of an object (nullopt when it shows none).
    static void setTextReader(std::function<std::optional<std::string>(GameObject&)> fn);
    // What the game adds for a script when one starts: objects that help it
    // find its way (the round's next cell to daub). Plain runs never get them.
    static void setAutomationAids(std::function<void(Engine&)> fn);
    // Where a tap on the object lands, and which object takes a tap there.
    static void setHitTester(std::function<std::optional<Vec2>(const GameObject&)> centerOf,
                             std::function<GameObject*(Vec2)> topmostAt);

private:
    bool run(const ScriptCommand& c);  // false: failed
    struct Lookup {
        GameObject* obj = nullptr;  // none: `why` says what is wrong
        bool ambiguous = false;     // several objects match
        std::string why;
    };
    // The one active object `path` names.
    Lookup present(const std::string& path) const;
    // The same, and a tap at its centre would reach it (remembered for tapNow).
    Lookup tappable(const std::string& path);
    void tapNow();
    void fail(const ScriptCommand& c, const std::string& why);

    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    int framesToRun_ = 0;
    Vec2 tapPoint_{};
    bool finished_ = false;
    const ScriptCommand* expectingQuit_ = nullptr;
    std::string error_;
};

}  // namespace core
