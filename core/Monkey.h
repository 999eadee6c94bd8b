#pragma once
// Monkey: a storm of random player input against the running game, to find
// crashes no script thinks of. Between frames it throws one event at a time
// at whatever is showing: a tap on something that takes taps (most often,
// so it moves through the screens as a player would), a tap anywhere, a
// drag, a long press, the back key or a letter key (the development keys),
// with pauses of a few frames to a few seconds between them.
//
// Every draw comes from one generator seeded with `seed`, so a storm that
// finds a fault can be replayed. When the game quits (the player asked it
// to), the storm starts the game again at the scene it began on. One log
// line per 1000 events names the screen; the run ends after `events`.
//
// Ownership: lives on the stack of the run (App::runMonkey); holds the
// engine by reference.
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "core/Engine.h"
#include "core/Math.h"

namespace core {

class Monkey {
public:
    Monkey(Engine& engine, uint64_t events, uint32_t seed);

    // What starting again after a quit does (App's restart hook); without
    // one the storm reloads the scene it began on.
    void setRestart(std::function<void(const std::string& scene)> fn) { restart_ = std::move(fn); }
    // Runs until the next event needs frames; false once all events are out.
    bool step();
    uint64_t eventsThrown() const { return thrown_; }
    int restarts() const { return restarts_; }
    // "resident N MB, peak M MB" of the process (empty where the system does
    // not say): a storm that visits every screen must show it flat.
    static std::string memoryFigures();
    // Names of the scenes that were the active one when an event was thrown.
    const std::set<std::string>& scenesSeen() const { return seen_; }

private:
    void throwOne();
    void tapSomethingTappable();
    void press(Vec2 at, int holdFrames, Vec2 to);
    Vec2 anywhere();
    int between(int lo, int hi);
    void restartIfQuit();

    Engine& engine_;
    uint64_t events_;
    uint64_t thrown_ = 0;
    std::mt19937 gen_;
    int framesToWait_ = 0;
    // A press in progress: its pointer moves toward `pressTo_` and lifts
    // after the hold.
    int pressFramesLeft_ = 0;
    int pressFrames_ = 0;
    Vec2 pressFrom_{}, pressTo_{};
    std::string startScene_;
    std::function<void(const std::string&)> restart_;
    int restarts_ = 0;
    std::set<std::string> seen_;
};

}  // namespace core
