/*
 * Drives the game with a seeded stream of random taps, drags, long presses and keys, injected
 * through Input. Each step() call does one frame's work: it handles a quit request, then advances
 * a press under way, then waits out a pause, and only then throws a new event. Presses span
 * several frames through the press fields, while taps and keys are queued at once. Every random
 * choice draws from gen_, so adding or reordering a draw changes the whole run for a given seed.
 */
#include "core/Monkey.h"

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Device.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/ui/Clickable.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Selectable.h"

namespace core {
namespace {

// What the storm does, by weight. Taps on tappable things dominate so the
// storm leaves the first screen; the rest are what a restless finger adds.
enum class Act { TapTappable, TapAnywhere, Drag, LongPress, Back, Letter };
struct Weighted {
    Act act;
    int weight;
};
constexpr Weighted kActs[] = {
    {Act::TapTappable, 50}, {Act::TapAnywhere, 20}, {Act::Drag, 10},
    {Act::LongPress, 6},    {Act::Back, 6},         {Act::Letter, 8},
};

// An inactive object hides its whole subtree. Each object is added at most once, so having both
// components doesn't raise its odds.
void collectTappable(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* s = o.getComponent<ui::Selectable>(); s && s->isInteractable()) out.push_back(&o);
    else if (o.getComponent<ui::Clickable>()) out.push_back(&o);
    for (const auto& c : o.children()) collectTappable(*c, out);
}

}  // namespace

Monkey::Monkey(Engine& engine, uint64_t events, uint32_t seed) : engine_(engine), events_(events), gen_(seed) {}

// Both ends are inclusive, which is why callers pass size - 1 as the upper bound.
int Monkey::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

Vec2 Monkey::anywhere() {
    const auto& cfg = engine_.config();
    return {static_cast<float>(between(0, cfg.designWidth - 1)), static_cast<float>(between(0, cfg.designHeight - 1))};
}

// Returns false only when the event budget is spent and the last press and pause have run out, so
// a final drag still gets its Up.
bool Monkey::step() {
    restartIfQuit();
    // Remembers the first active scene as the place to restart from; later scene changes don't
    // alter it.
    if (startScene_.empty()) {
        if (Scene* s = engine_.scenes().activeScene()) startScene_ = s->name();
    }
    if (pressFramesLeft_ > 0) {
        --pressFramesLeft_;
        // The counter drops first, so a 4-frame press gives t = 0.25, 0.5, 0.75 and 1, and the Up
        // lands exactly on pressTo_.
        const float t = 1.f - static_cast<float>(pressFramesLeft_) / static_cast<float>(pressFrames_);
        const Vec2 at = pressFrom_ + (pressTo_ - pressFrom_) * t;
        input().injectPointer({pressFramesLeft_ == 0 ? PointerEvent::Type::Up : PointerEvent::Type::Move, at});
        return true;
    }
    if (framesToWait_ > 0) {
        --framesToWait_;
        return true;
    }
    if (thrown_ >= events_) return false;
    throwOne();
    return true;
}

// Clears the quit request so the run can go on, and drops any press under way so its remaining
// moves don't reach the restarted game. The restart_ callback, when set, replaces the plain scene
// load.
void Monkey::restartIfQuit() {
    if (!device::quitRequested()) return;
    device::clearQuitRequest();
    pressFramesLeft_ = 0;
    ++restarts_;
    logDebug("monkey: the game was asked to quit; starting it again at " + startScene_);
    if (startScene_.empty()) return;
    if (restart_) restart_(startScene_);
    else engine_.scenes().loadScene(startScene_);
}

void Monkey::throwOne() {
    if (Scene* s = engine_.scenes().activeScene()) seen_.insert(s->name());
    int total = 0;
    for (const Weighted& w : kActs) total += w.weight;
    // The weights add up to 100, so pick is 0 to 99. A pick of 75 passes TapTappable (75 - 50 =
    // 25) and TapAnywhere (25 - 20 = 5), then lands on Drag because 5 < 10.
    int pick = between(0, total - 1);
    Act act = kActs[0].act;
    for (const Weighted& w : kActs) {
        if (pick < w.weight) {
            act = w.act;
            break;
        }
        pick -= w.weight;
    }
    switch (act) {
        case Act::TapTappable: tapSomethingTappable(); break;
        case Act::TapAnywhere: input().injectTap(anywhere()); break;
        case Act::Drag: {
            const Vec2 from = anywhere();
            // The end point isn't clamped, so a drag may run off the screen.
            press(from, between(4, 20), from + Vec2{static_cast<float>(between(-600, 600)),
                                                    static_cast<float>(between(-900, 900))});
            break;
        }
        case Act::LongPress: {
            const Vec2 at = anywhere();
            // The same start and end make every Move repeat one position, so the finger stays
            // still.
            press(at, between(40, 120), at);
            break;
        }
        case Act::Back: input().injectKey(SDLK_ESCAPE); break;
        case Act::Letter: input().injectKey(static_cast<SDL_Keycode>('a' + between(0, 25))); break;
    }
    // The pause set next starts counting only after a press has finished, because step() serves
    // the press first.
    ++thrown_;
    // Mostly a quick finger; now and then a pause long enough for timers,
    // tweens and scene loads to run their course.
    framesToWait_ = between(0, 19) == 0 ? between(30, 150) : between(1, 8);
    if (thrown_ % 1000 == 0) {
        Scene* s = engine_.scenes().activeScene();
        logDebug("monkey: " + std::to_string(thrown_) + " events, on " + (s ? s->name() : std::string("no scene")) +
                 ", " + std::to_string(seen_.size()) + " scenes seen, " + std::to_string(restarts_) + " restarts" +
                 (memoryFigures().empty() ? "" : ", " + memoryFigures()));
    }
}

// Reads Linux's /proc, whose figures are in kB: "VmRSS: 204800 kB" gives 200 MB. The label is 6
// characters long, and stol skips the blanks and stops before the unit. Where the file can't be
// opened, the result is empty and the progress line leaves the figures out.
std::string Monkey::memoryFigures() {
    long resident = -1, peak = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) resident = std::stol(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6)) / 1024;
    }
    if (resident < 0 || peak < 0) return {};
    return "resident " + std::to_string(resident) + " MB, peak " + std::to_string(peak) + " MB";
}

// Gathers targets from all loaded scenes and gives each an equal chance. With no target, no event
// system or no screen centre for the chosen object, it taps a random point instead.
void Monkey::tapSomethingTappable() {
    std::vector<GameObject*> targets;
    for (Scene* s : engine_.scenes().loadedScenes())
        for (const auto& root : s->roots()) collectTappable(*root, targets);
    ui::EventSystem* events = ui::EventSystem::current();
    std::optional<Vec2> at;
    if (!targets.empty() && events) at = events->screenCenterOf(*targets[static_cast<size_t>(between(0, static_cast<int>(targets.size()) - 1))]);
    input().injectTap(at ? *at : anywhere());
}

// Sends only the Down; step() sends the rest over the next holdFrames frames. holdFrames must be
// at least 1, or no Up would follow.
void Monkey::press(Vec2 at, int holdFrames, Vec2 to) {
    input().injectPointer({PointerEvent::Type::Down, at});
    pressFrom_ = at;
    pressTo_ = to;
    pressFrames_ = pressFramesLeft_ = holdFrames;
}

}  // namespace core
