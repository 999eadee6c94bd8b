/*
 * Turns an automation script into a flat list of commands and plays them against a running engine.
 * parse checks the arguments and unrolls repeat blocks up front, so run can use its commands
 * without testing their syntax again. step hands commands to run until one needs frames to pass,
 * then counts those frames down over the following calls. Object commands look their target up
 * through present or tappable, and a successful tappable leaves the point that tapNow uses. The
 * hooks live in one static object shared by every runner, so they have to be set before a command
 * or constructor that uses them.
 */
#include "core/ScriptRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/Input.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Text.h"

namespace core {
namespace {

// A hook that was never set stays an empty std::function, so callers test it before the call and
// fall back to a default or to a failure message.
struct Hooks {
    std::function<std::string()> screenName;
    std::function<std::optional<std::string>(GameObject&)> textOf;
    std::function<std::optional<Vec2>(const GameObject&)> centerOf;
    std::function<GameObject*(Vec2)> topmostAt;
    std::function<void(Engine&)> automationAids;
};
// The function-local static is built on first use, so a setter called during static initialisation
// already finds it constructed.
Hooks& hooks() {
    static Hooks h;
    return h;
}

std::string trim(std::string s) {
    const char* ws = " \t\r\n";
    s.erase(0, s.find_first_not_of(ws));
    // For a string of blanks only, the erase above has already emptied it; npos is then mapped to
    // 0, since npos + 1 would depend on wraparound to give the same result.
    const size_t e = s.find_last_not_of(ws);
    s.erase(e == std::string::npos ? 0 : e + 1);
    return s;
}

// The whole string has to be a number: "3x" stops strtod before the terminator and is refused, as
// are negative values, infinities and NaN. `out` may have been overwritten even when the result is
// false.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && out >= 0;
}

// "X Y #RRGGBB [tolerance]": a pixel of the rendered frame in design
// coordinates, its colour and how far each channel may be off (default 24).
struct PixelCheck {
    int x = 0, y = 0;
    int r = 0, g = 0, b = 0;
    int tolerance = 24;
};

// Used twice: parse calls it to validate the argument, and run calls it again for the values and
// dereferences the result unchecked.
std::optional<PixelCheck> parsePixelCheck(const std::string& arg) {
    std::istringstream in(arg);
    PixelCheck p;
    std::string colour, extra;
    if (!(in >> p.x >> p.y >> colour) || p.x < 0 || p.y < 0) return std::nullopt;
    // Checking for exactly six hex digits first means that stoul below can neither throw nor
    // exceed 24 bits.
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return std::nullopt;
    // "#6A3FD6" gives r = 0x6A = 106, g = 0x3F = 63 and b = 0xD6 = 214.
    const unsigned long rgb = std::stoul(colour.substr(1), nullptr, 16);
    p.r = static_cast<int>((rgb >> 16) & 0xFF);
    p.g = static_cast<int>((rgb >> 8) & 0xFF);
    p.b = static_cast<int>(rgb & 0xFF);
    // The tolerance must be a whole number from 0 to 255, and a further word after it makes the
    // whole check invalid.
    if (in >> extra) {
        double t = 0;
        if (!parseNumber(extra, t) || t > 255 || t != std::floor(t)) return std::nullopt;
        p.tolerance = static_cast<int>(t);
        if (in >> extra) return std::nullopt;
    }
    return p;
}

std::string hexColour(int r, int g, int b) {
    // Eight bytes hold '#', six digits and the terminator; the masks keep each channel to two
    // digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
    return buf;
}

std::optional<SDL_Keycode> keyByName(const std::string& name) {
    if (name == "escape") return SDLK_ESCAPE;
    if (name == "back") return SDLK_AC_BACK;
    if (name == "space") return SDLK_SPACE;
    if (name == "enter" || name == "return") return SDLK_RETURN;
    // SDL keycodes for letters are the lower-case ASCII values, hence tolower; digits pass through
    // unchanged. The unsigned char casts matter because isalnum and tolower are undefined for
    // negative char values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(name[0])));
    return std::nullopt;
}

}  // namespace

// The event system is fetched inside the lambdas, at each lookup, so the hooks follow whichever
// one is current when the command runs.
void ScriptRunner::installUiHooks() {
    // Scripts tap where a finger would and read what a player would see.
    setHitTester([](const GameObject& o) { return ui::EventSystem::current()->screenCenterOf(o); },
                 [](Vec2 p) { return ui::EventSystem::current()->raycast(p); });
    setTextReader([](GameObject& o) -> std::optional<std::string> {
        if (auto* t = o.getComponentInChildren<ui::Text>()) return t->text;
        return std::nullopt;
    });
}

void ScriptRunner::setScreenNameProvider(std::function<std::string()> fn) { hooks().screenName = std::move(fn); }
void ScriptRunner::setTextReader(std::function<std::optional<std::string>(GameObject&)> fn) {
    hooks().textOf = std::move(fn);
}
void ScriptRunner::setHitTester(std::function<std::optional<Vec2>(const GameObject&)> centerOf,
                                std::function<GameObject*(Vec2)> topmostAt) {
    hooks().centerOf = std::move(centerOf);
    hooks().topmostAt = std::move(topmostAt);
}

// A true result with an empty `out` means "off", so callers must look at both. "-0.3,0.1" and
// "-0.3 0.1" give the same tilt because the comma becomes a blank first. On false, `out` is left
// as it was.
bool ScriptRunner::parseTilt(const std::string& text, std::optional<Vec2>& out) {
    std::string t = trim(text);
    if (t == "off") {
        out.reset();
        return true;
    }
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    float x = 0, y = 0;
    std::string extra;
    if (!(in >> x >> y) || (in >> extra)) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 2 || std::abs(y) > 2) return false;
    out = Vec2{x, y};
    return true;
}

// Stops at the first bad line and returns no commands at all. The checks on key, tilt and
// expect-pixel arguments use the same helpers as run, so both must keep accepting the same forms.
std::optional<std::vector<ScriptCommand>> ScriptRunner::parse(const std::string& text, std::string& error) {
    static const char* verbs[] = {"wait", "frames", "tap", "tap-if", "key", "expect-screen", "expect-text",
                                  "expect-pixel", "expect-hidden", "expect-shown", "expect-quit", "screenshot", "quit", "tilt"};
    // A repeat block is unrolled here, so the runner sees plain commands that
    // keep the line numbers of the block they came from.
    struct Block {
        // An index rather than an iterator or pointer, because `out` reallocates as commands are
        // added.
        size_t first;  // index in `out` of the block's first command
        int count;
        int line;
        std::string source;
    };
    constexpr int kMaxRepeat = 10000;
    constexpr size_t kMaxCommands = 1000000;  // nested repeats cannot blow up memory
    std::vector<Block> open;
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Reads lineNo and raw by reference, so the message names whatever line those hold at the
    // moment of the call.
    auto bad = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why + ": " + trim(raw);
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        c.source = line;
        const size_t sp = line.find_first_of(" \t");
        c.verb = line.substr(0, sp);
        c.arg = sp == std::string::npos ? "" : trim(line.substr(sp));
        if (c.verb == "repeat") {
            double n = 0;
            if (!parseNumber(c.arg, n) || n != std::floor(n) || n < 1) return bad("expected a whole number of times");
            if (n > kMaxRepeat) return bad("number too large");
            // The block's own line adds no command; only the position where its body will start is
            // remembered.
            open.push_back({out.size(), static_cast<int>(n), lineNo, line});
            continue;
        }
        if (c.verb == "end") {
            if (!c.arg.empty()) return bad("end takes no argument");
            if (open.empty()) return bad("end without repeat");
            const Block b = open.back();
            open.pop_back();
            // Inner blocks have already been unrolled here, so len counts their full expansion.
            // Three nested "repeat 100" around one command reach 100, 10000 and then 1000000,
            // which is just allowed; a fourth level is refused before anything is copied.
            const size_t len = out.size() - b.first;
            if (len * static_cast<size_t>(b.count) > kMaxCommands) return bad("the repeated block is too long");
            // Counting starts at 1 because the body is already in `out` once: "repeat 33" around
            // two commands appends 64 more, for 66. Pushing an element of the vector into itself
            // is allowed by the standard, even when it reallocates.
            for (int k = 1; k < b.count; ++k)
                for (size_t i = 0; i < len; ++i) out.push_back(out[b.first + i]);
            continue;
        }
        if (std::find(std::begin(verbs), std::end(verbs), c.verb) == std::end(verbs)) return bad("unknown command");
        if (c.verb == "wait" || c.verb == "frames") {
            if (!parseNumber(c.arg, c.number)) return bad("expected a non-negative number");
            // An hour of simulated time at most: beyond that a typo, not a wait.
            if (c.number > (c.verb == "wait" ? 3600.0 : 3600.0 * 60)) return bad("number too large");
            if (c.verb == "frames" && c.number != std::floor(c.number)) return bad("expected a whole number");
        } else if (c.verb == "expect-text") {
            // The path ends at the first blank, so it cannot contain one, while the text keeps its
            // inner blanks. arg2 has to be cut out before arg is shortened.
            const size_t s2 = c.arg.find_first_of(" \t");
            if (c.arg.empty() || s2 == std::string::npos) return bad("expected a path and a text");
            c.arg2 = trim(c.arg.substr(s2));
            c.arg = c.arg.substr(0, s2);
        } else if (c.verb == "expect-pixel") {
            if (!parsePixelCheck(c.arg)) return bad("expected X Y #RRGGBB [tolerance]");
        } else if (c.verb == "tilt") {
            // Parsed only to validate; the value is dropped and run parses the argument again.
            std::optional<Vec2> g;
            if (!parseTilt(c.arg, g)) return bad("expected X Y in g (each -2 ... 2) or off");
        } else if (c.verb == "key") {
            if (!keyByName(c.arg)) return bad("unknown key (escape, back, space, enter or one letter)");
        } else if (c.verb == "quit" || c.verb == "expect-quit") {
            if (!c.arg.empty()) return bad(c.verb + " takes no argument");
        } else if (c.arg.empty()) {
            return bad("missing argument");
        }
        out.push_back(std::move(c));
    }
    // Points lineNo and raw back at the innermost open block, so that the error names the "repeat"
    // line rather than the last line of the script.
    if (!open.empty()) {
        lineNo = open.back().line;
        raw = open.back().source;
        return bad("repeat without end");
    }
    return out;
}

void ScriptRunner::setAutomationAids(std::function<void(Engine&)> fn) { hooks().automationAids = std::move(fn); }

// The aids are installed during construction, so the objects they add can be there before the
// first step. commands_ is not changed afterwards, which keeps references and pointers to its
// elements valid.
ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands)
    : engine_(engine), commands_(std::move(commands)) {
    if (hooks().automationAids) hooks().automationAids(engine_);
}

// A non-empty error_ is what failed() reports, and finished_ makes later step calls return false
// at once.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
    error_ = "script failed at line " + std::to_string(c.line) + " (" + c.source + "): " + why;
    finished_ = true;
}

// True means that a frame should pass before the next call. For "frames 3", the call that starts
// it and the two after it return true, and the fourth goes on to the next command.
bool ScriptRunner::step() {
    if (finished_) return false;
    if (framesToRun_ > 0) {
        --framesToRun_;
        return true;
    }
    // Reached only once the frames granted to expect-quit are used up, so the game is still
    // running after its full second.
    if (expectingQuit_) {
        fail(*expectingQuit_, "the game did not quit");
        return false;
    }
    // Commands that need no frames, "frames 0" included, run back to back within one call and see
    // the same state of the game.
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        if (!run(c)) return false;
        // quit ends the script this way: run succeeds but sets finished_, with no error.
        if (finished_) return false;
        // The frame about to pass is already the first of those requested.
        if (framesToRun_ > 0) {
            --framesToRun_;
            return true;
        }
    }
    finished_ = true;  // ran off the end: the same as quit
    return false;
}

// Ambiguity is tested before activity, so several matches are refused even when the first one is
// inactive.
ScriptRunner::Lookup ScriptRunner::present(const std::string& path) const {
    GameObject* obj = engine_.scenes().findObject(path);
    if (!obj) return {nullptr, false, "no object \"" + path + "\""};
    if (const size_t n = engine_.scenes().countObjects(path); n > 1)
        return {nullptr, true, std::to_string(n) + " objects match \"" + path + "\" (give a longer path)"};
    if (!obj->activeInHierarchy()) return {nullptr, false, "object \"" + path + "\" is inactive"};
    return {obj, false, {}};
}

// tapPoint_ changes only on success. With no hit tester installed there is no centre, and the
// object counts as having no area to tap.
ScriptRunner::Lookup ScriptRunner::tappable(const std::string& path) {
    auto& h = hooks();
    Lookup l = present(path);
    if (!l.obj) return l;
    std::optional<Vec2> at = h.centerOf ? h.centerOf(*l.obj) : std::nullopt;
    if (!at) return {nullptr, false, "object \"" + path + "\" has no area to tap"};
    GameObject* top = h.topmostAt ? h.topmostAt(*at) : nullptr;
    // The topmost object may be the named one, something inside it (a button's label) or something
    // around it (naming the label while the button takes the tap). Anything else counts as
    // covering it.
    if (top != l.obj && !(top && top->isDescendantOf(l.obj)) && !(top && l.obj->isDescendantOf(top)))
        return {nullptr, false,
                "object \"" + path + "\" is covered by " + (top ? "\"" + top->path() + "\"" : "nothing that takes taps")};
    tapPoint_ = *at;
    return l;
}

// Must follow a successful tappable, whose point it uses. The one frame lets the game handle the
// tap before the next command looks at the result.
void ScriptRunner::tapNow() {
    input().injectTap(tapPoint_);
    framesToRun_ = 1;
}

// Each false return goes through fail first; "return fail(...), false" does both in one statement
// with the comma operator. Commands have to come from parse, since optionals are dereferenced here
// without a check.
bool ScriptRunner::run(const ScriptCommand& c) {
    auto& h = hooks();
    if (c.verb == "wait") {
        // Rounds up to whole frames: 1.5 s is 90 frames and 0.01 s is 1. The small subtraction
        // keeps a product that lands a hair above a whole number from costing an extra frame.
        framesToRun_ = static_cast<int>(std::ceil(c.number * 60.0 - 1e-9));
    } else if (c.verb == "frames") {
        framesToRun_ = static_cast<int>(c.number);
    } else if (c.verb == "quit") {
        finished_ = true;
    } else if (c.verb == "expect-quit") {
        // Points into commands_, and also tells quitIsExpected that a quit is welcome during the
        // next 60 frames, one second at 1/60 s each.
        expectingQuit_ = &c;
        framesToRun_ = 60;
    } else if (c.verb == "expect-hidden") {
        // Present but not shown: a hidden object is still found by its path.
        GameObject* obj = engine_.scenes().findObject(c.arg);
        // Repeats the first two checks of present instead of calling it, because present refuses
        // the inactive object that is wanted here.
        if (!obj) return fail(c, "no object \"" + c.arg + "\""), false;
        if (const size_t n = engine_.scenes().countObjects(c.arg); n > 1)
            return fail(c, std::to_string(n) + " objects match \"" + c.arg + "\" (give a longer path)"), false;
        if (obj->activeInHierarchy()) return fail(c, "object \"" + c.arg + "\" is shown"), false;
    } else if (c.verb == "expect-shown") {
        const Lookup l = present(c.arg);
        if (!l.obj) return fail(c, l.why), false;
    } else if (c.verb == "tilt") {
        std::optional<Vec2> g;
        // The result can be ignored because parse accepted the same text; for "off", g stays empty
        // and is passed on that way.
        parseTilt(c.arg, g);
        input().setTiltOverride(g);
    } else if (c.verb == "key") {
        input().injectKey(*keyByName(c.arg));
        framesToRun_ = 1;
    } else if (c.verb == "screenshot") {
        Renderer* r = engine_.system<Renderer>();
        if (!r) return fail(c, "no renderer"), false;
        // Renders first, so the picture shows the effect of commands run earlier in this same
        // step.
        r->renderFrame();
        if (!r->saveScreenshot(c.arg)) return fail(c, "could not write " + c.arg), false;
        logDebug("screenshot " + c.arg);
    } else if (c.verb == "expect-pixel") {
        Renderer* r = engine_.system<Renderer>();
        if (!r) return fail(c, "no renderer"), false;
        const PixelCheck want = *parsePixelCheck(c.arg);
        r->renderFrame();
        const std::optional<Renderer::Pixel> got = r->pixelAt(want.x, want.y);
        if (!got) return fail(c, "no pixel there"), false;
        // The worst channel decides: wanting #6A3FD6 and getting #7040D0 gives differences of 6, 1
        // and 6, so off is 6 and passes at the default tolerance.
        const int off = std::max({std::abs(got->r - want.r), std::abs(got->g - want.g), std::abs(got->b - want.b)});
        if (off > want.tolerance) return fail(c, "the pixel is " + hexColour(got->r, got->g, got->b)), false;
    } else if (c.verb == "expect-screen") {
        std::string name = h.screenName ? h.screenName() : "";
        // The active scene's name stands in both when no provider is set and when the provider
        // answers with an empty name.
        if (name.empty() && engine_.scenes().activeScene()) name = engine_.scenes().activeScene()->name();
        if (name != c.arg) return fail(c, "the screen is \"" + name + "\""), false;
    } else if (c.verb == "tap-if") {
        // Flows whose length depends on the game (pages, chests, pieces):
        // tap while there is something to tap, otherwise carry on.
        const Lookup l = tappable(c.arg);
        if (l.obj) {
            tapNow();
        } else if (l.ambiguous) {
            return fail(c, l.why), false;  // an ambiguous name is a script fault either way
        } else {
            // A miss uses no frame, so the next command runs in the same step.
            logDebug("tap-if " + c.arg + ": not tapped, " + l.why);
        }
    } else if (c.verb == "tap") {
        const Lookup l = tappable(c.arg);
        if (!l.obj) return fail(c, l.why), false;
        tapNow();
    } else {  // expect-text
        const Lookup l = present(c.arg);
        if (!l.obj) return fail(c, l.why), false;
        std::optional<std::string> t = h.textOf ? h.textOf(*l.obj) : std::nullopt;
        if (!t) return fail(c, "object \"" + c.arg + "\" shows no text"), false;
        // A trailing '*' takes any text that begins so, for texts that carry
        // a count the script should not pin (a page number out of a total).
        const bool prefix = c.arg2.size() > 1 && c.arg2.back() == '*';
        // With "2 / *" the first four characters are compared, so "2 / 7" passes and "12 / 7"
        // fails. A lone "*" is too short to be a prefix and has to match literally.
        const bool same = prefix ? t->compare(0, c.arg2.size() - 1, c.arg2, 0, c.arg2.size() - 1) == 0 &&
                                       t->size() >= c.arg2.size() - 1
                                 : *t == c.arg2;
        if (!same) return fail(c, "the text is \"" + *t + "\""), false;
    }
    return true;
}

}  // namespace core
