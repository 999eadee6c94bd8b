#pragma once
// TweenCore: the shared state behind a Tween handle (engine internal).
//
// A tween is a clock position mapped onto a value: goTo(position) applies
// the value at that many seconds from the tween's start, including its delay
// and loops. Top-level tweens are advanced by the TweenSystem; tweens placed
// in a sequence are driven by that sequence's position instead.
//
// Ownership: the TweenSystem holds running top-level tweens, a sequence
// holds its children, handles share ownership; the target-link component on
// a target object holds only weak references.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "core/anim/Ease.h"

namespace core {

class GameObject;

enum class LoopType { Restart, Yoyo };

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    float duration = 0;  // one loop, seconds
    float delay = 0;
    Ease ease = Ease::Default;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    GameObject* target = nullptr;  // cleared by the target link before the object is freed
    std::function<void()> onComplete;

    bool started = false;    // start values captured
    bool killed = false;
    bool completed = false;
    bool nested = false;     // driven by a sequence
    double elapsed = 0;      // top-level clock
    double lastPos = -1;     // last position applied by a parent sequence (-1: never reached)
    int lastLoop = -1;

    // Seconds from start to end (infinite for endless loops).
    double span() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + static_cast<double>(duration) * loops;
    }
    bool targetGone() const;
    // Applies the tween at `pos` seconds from its start; true once at or past the end.
    bool goTo(double pos);
    // Jumps to the end (finite tweens) and fires onComplete.
    void complete();

protected:
    virtual void capture() {}           // read start values
    virtual void apply(float eased) = 0;
    virtual void rewindForLoop() {}     // a restart loop begins again (sequences)

private:
    void applyLoop(int loop, float f);
};

inline float lerpValue(float a, float b, float e) { return a + (b - a) * e; }
inline Vec2 lerpValue(Vec2 a, Vec2 b, float e) { return Vec2::lerp(a, b, e); }
inline Color lerpValue(Color a, Color b, float e) { return Color::lerp(a, b, e); }

// A value tween over getter/setter accessors.
template <class T>
struct ValueTween : TweenCore {
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{};
    bool hasFrom = false;

    void capture() override {
        if (!hasFrom && get) from = get();
    }
    void apply(float e) override {
        if (set) set(lerpValue(from, to, e));
    }
};

struct SequenceCore : TweenCore {
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double lastTime = -1;
    double appendAt = 0;    // end of the last appended item
    double lastStart = 0;   // start of the last appended item (join)

    SequenceCore() { ease = Ease::Linear; }
    void add(double start, std::shared_ptr<TweenCore> t);
    void addCallback(double at, std::function<void()> fn);
    void recomputeDuration();

protected:
    void apply(float e) override;
    void rewindForLoop() override;

private:
    void step(Item& item, double t);
};

}  // namespace detail
}  // namespace core
