/*
 * Plays value tweens and sequences by turning a time position into a pose. TweenCore::goTo splits
 * the position into a loop and a fraction, applyLoop eases the fraction, and apply shows it; a
 * sequence's apply in turn moves its children through their own goTo. The makers build a core,
 * link it to its target object and hand it to the TweenSystem if one exists. Handles share that
 * core, and its killed and completed flags tell them all when it is over.
 */
#include "core/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/anim/PropertyBinding.h"
#include "core/anim/TweenSystem.h"

namespace core {
namespace detail {

bool TweenCore::targetGone() const { return target && target->isDestroyed(); }

void TweenCore::applyLoop(int loop, float f) {
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into loop 1 is
    // evaluated at 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 != 0) f = 1.f - f;
    apply(evaluateEase(ease, f));
}

// The position counts from the start of the delay. The result is true once the last loop has
// ended, and false for a killed or still waiting tween.
bool TweenCore::goTo(double pos) {
    if (killed) return false;
    double local = pos - delay;
    if (local < 0) {
        if (!started) return false;  // still waiting out the delay
        // A tween that has already started is held at its first pose when moved back into its
        // delay, which is what rewinding a sequence needs.
        local = 0;
    }
    if (!started) {
        started = true;
        capture();
    }
    int loop = 0;
    // These defaults serve a zero duration: the end pose is shown and the tween is done at once,
    // even if set to loop forever.
    float f = 1;
    bool done = true;
    if (duration > 0) {
        if (loops < 0 || local < static_cast<double>(duration) * loops) {
            // With a duration of 0.5 and 3 loops, 1.2 seconds gives k = 2, so loop 2 at (1.2 -
            // 1.0) / 0.5 = 0.4.
            const double k = std::floor(local / duration);
            // The cap keeps the cast within int range on endless tweens; the fraction still uses
            // the uncapped k.
            loop = static_cast<int>(std::min(k, 1e9));
            f = static_cast<float>((local - k * duration) / duration);
            done = false;
        } else {
            // The end pose belongs to the last loop. A Yoyo tween with 2 loops ends in loop 1,
            // whose mirrored end is the start value.
            loop = std::max(loops, 1) - 1;
        }
    }
    // A step that crossed a loop boundary first shows the end of the loop it
    // left, so a restart never skips the last pose or a sequence's callbacks.
    if (lastLoop >= 0 && loop != lastLoop) {
        if (loop > lastLoop) {
            applyLoop(lastLoop, 1);
            if (loopType == LoopType::Restart) rewindForLoop();
        } else {
            // Moving backwards leaves a loop through its start, so that is the pose to show.
            applyLoop(lastLoop, 0);
        }
    }
    lastLoop = loop;
    applyLoop(loop, f);
    return done;
}

void TweenCore::complete() {
    if (killed) return;
    if (loops >= 0) {
        goTo(span());
    } else {
        // An endless tween has no final position, so it ends at the end of its current loop. That
        // path bypasses goTo and must capture the start value itself.
        if (!started) {
            started = true;
            capture();
        }
        applyLoop(std::max(lastLoop, 0), 1);
    }
    // Set before the callback runs, so a kill from inside it finds the tween already finished and
    // does nothing.
    completed = true;
    // The callback is copied first because it may replace onComplete on its own tween while
    // running.
    if (auto fn = onComplete) fn();
}

void SequenceCore::add(double start, std::shared_ptr<TweenCore> t) {
    t->nested = true;
    if (t->loops < 0) t->loops = 1;  // an endless child would never let the sequence end
    // Remembered for join, which starts its tween here. After a 0.5 s and a 0.3 s tween are
    // appended, a joined one starts at 0.5, not 0.8. An insert sets it as well.
    lastStart = start;
    appendAt = std::max(appendAt, start + t->span());
    items.push_back({start, std::move(t), {}});
    recomputeDuration();
}

// A callback takes no time and leaves appendAt alone, so the next appended tween starts at the
// same moment. One placed beyond the end lengthens the sequence.
void SequenceCore::addCallback(double at, std::function<void()> fn) {
    items.push_back({at, nullptr, std::move(fn)});
    recomputeDuration();
}

void SequenceCore::recomputeDuration() {
    // Starting from appendAt keeps a trailing interval, which has no item of its own.
    double end = appendAt;
    for (auto& it : items) end = std::max(end, it.start + (it.tween ? it.tween->span() : 0.0));
    duration = static_cast<float>(end);
}

void SequenceCore::step(Item& item, double t) {
    TweenCore& c = *item.tween;
    if (c.killed) return;
    if (c.targetGone()) {
        c.killed = true;
        return;
    }
    const double local = t - item.start;
    // A negative lastPos marks a child that has never been stepped.
    if (c.lastPos < 0 && local < 0) return;  // not reached yet: its start value is read when it is
    // A large time step lands exactly on the child's end instead of passing it.
    const double clamped = std::clamp(local, 0.0, c.span());
    if (clamped == c.lastPos) return;        // finished children leave their property alone
    const bool done = c.goTo(clamped);
    c.lastPos = clamped;
    if (done && !c.completed) {
        c.completed = true;
        if (auto fn = c.onComplete) fn();
    } else if (!done) {
        // Moving back into a finished child clears the flag, so its onComplete fires again the
        // next time it ends.
        c.completed = false;
    }
}

void SequenceCore::apply(float e) {
    const double t = static_cast<double>(e) * duration;
    if (t >= lastTime) {
        // Forward in item order, so of two children on one property the later wins.
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].tween) {
                // A null tween marks an item as a callback. It fires when the step passes over its
                // start: one at 0.5 fires going from 0.4 to 0.5, and not again from 0.5 to 0.6.
                step(items[i], t);
            } else if (lastTime < items[i].start && items[i].start <= t) {
                if (auto fn = items[i].callback) fn();
            }
        }
    } else {
        // Backward (yoyo): reverse order, so the earliest child has the last word.
        for (size_t i = items.size(); i-- > 0;)
            if (items[i].tween) step(items[i], t);
    }
    lastTime = t;
}

// Puts children that have played back to their start pose, last one first, so the earliest has the
// final say on a shared property. Those never reached stay untouched.
void SequenceCore::rewindForLoop() {
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].tween) step(items[i], 0);
    lastTime = -1;  // callbacks at 0 fire again
}

}  // namespace detail

namespace {

// Hidden component on a tween target: kills the object's tweens before the
// object is freed, however it goes (destroy, scene unload, plain delete).
class TweenTargetLink : public Component {
public:
    explicit TweenTargetLink(GameObject* owner) : owner_(owner) {}
    ~TweenTargetLink() override { release(); }
    void onDestroy() override { release(); }

    void add(const std::shared_ptr<detail::TweenCore>& t) {
        // Drops entries of freed tweens once the list reaches 32, so an object tweened again and
        // again does not collect them without limit.
        if (tweens_.size() >= 32) std::erase_if(tweens_, [](auto& w) { return w.expired(); });
        tweens_.push_back(t);
    }
    // The target check skips tweens that setTarget has since moved to another object, because
    // their old entries stay in this list. The killed check also keeps a tween listed twice from
    // being counted twice.
    int killAll(bool complete) {
        int n = 0;
        for (auto& w : tweens_)
            if (auto t = w.lock(); t && t->target == owner_ && !t->killed && !t->completed) {
                if (complete) t->complete();
                t->killed = true;
                ++n;
            }
        return n;
    }

private:
    // Runs from both onDestroy and the destructor; the second run finds an empty list. Clearing
    // the target keeps surviving handles from returning a pointer to a freed object.
    void release() {
        for (auto& w : tweens_)
            if (auto t = w.lock(); t && t->target == owner_) {
                t->killed = true;
                t->target = nullptr;
            }
        tweens_.clear();
    }
    GameObject* owner_;
    std::vector<std::weak_ptr<detail::TweenCore>> tweens_;
};

// Each target gets its link component on the first tween and reuses it afterwards.
void linkTarget(const std::shared_ptr<detail::TweenCore>& t) {
    if (!t->target) return;
    auto* link = t->target->getComponent<TweenTargetLink>();
    if (!link) link = &t->target->addComponent<TweenTargetLink>(t->target);
    link->add(t);
}

std::shared_ptr<detail::TweenCore> launch(std::shared_ptr<detail::TweenCore> c, float duration, GameObject* owner) {
    // A negative duration becomes 0, which goTo treats as finished at once.
    c->duration = std::max(0.f, duration);
    c->target = owner;
    linkTarget(c);
    if (auto* sys = TweenSystem::get()) sys->add(c);
    return c;
}

// Only the end value is fixed here; the start is left to capture, once the delay has passed.
// Delays and objects without a binding pass empty accessors.
template <class T>
Tween valueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration, GameObject* owner) {
    auto c = std::make_shared<detail::ValueTween<T>>();
    c->get = std::move(get);
    c->set = std::move(set);
    c->to = to;
    return Tween(launch(std::move(c), duration, owner));
}

}  // namespace

// ---- Tween handle ------------------------------------------------------------------

Tween& Tween::setEase(Ease ease) {
    // Setters on an empty handle do nothing but still return it, so call chains need no check.
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    if (core_) core_->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::setLoops(int count, LoopType type) {
    if (core_) {
        // Any negative count means endless, and 0 is raised to 1 loop.
        core_->loops = count < 0 ? -1 : std::max(count, 1);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::setUnscaledTime(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}
Tween& Tween::setTarget(GameObject* target) {
    // Setting the same target again is skipped, as it would add a second entry to the link.
    if (core_ && core_->target != target) {
        core_->target = target;
        linkTarget(core_);
    }
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::pause() {
    if (core_) core_->paused = true;
    return *this;
}
Tween& Tween::play() {
    if (core_) core_->paused = false;
    return *this;
}

void Tween::kill(bool complete) {
    if (!core_ || core_->killed || core_->completed) return;
    // Must come before killed is set, because complete() returns early on a killed tween.
    // Afterwards the handle reports both complete and killed.
    if (complete) core_->complete();
    core_->killed = true;
}

// A paused tween, or one still in its delay, counts as active.
bool Tween::isActive() const { return core_ && !core_->killed && !core_->completed; }
bool Tween::isComplete() const { return core_ && core_->completed; }
bool Tween::isKilled() const { return core_ && core_->killed; }
float Tween::duration() const { return core_ ? core_->duration : 0.f; }
int Tween::loops() const { return core_ ? core_->loops : 0; }
GameObject* Tween::target() const { return core_ ? core_->target : nullptr; }

WaitAwaiter Tween::wait() const {
    // The condition holds its own reference to the core, so the handle may go away during the
    // wait. An empty handle is ready immediately.
    return waitUntilOwning([c = core_] { return !c || c->killed || c->completed; });
}

// ---- Sequence ------------------------------------------------------------------

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The cast holds because the constructor accepts only a SequenceCore. It gives null for an empty
// handle, so callers test core_ first.
detail::SequenceCore* Sequence::seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }

Sequence& Sequence::append(const Tween& t) {
    // Empty handles are ignored, and so is the sequence itself, which would otherwise step itself
    // endlessly.
    if (core_ && t.coreInternal() && t.coreInternal() != core_) seq()->add(seq()->appendAt, t.coreInternal());
    return *this;
}
Sequence& Sequence::join(const Tween& t) {
    if (core_ && t.coreInternal() && t.coreInternal() != core_) seq()->add(seq()->lastStart, t.coreInternal());
    return *this;
}
Sequence& Sequence::insert(float atTime, const Tween& t) {
    if (core_ && t.coreInternal() && t.coreInternal() != core_) seq()->add(std::max(0.f, atTime), t.coreInternal());
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    if (core_) {
        seq()->appendAt += std::max(0.f, seconds);
        seq()->recomputeDuration();
    }
    return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (core_) seq()->addCallback(seq()->appendAt, std::move(fn));
    return *this;
}
Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (core_) seq()->addCallback(std::max(0.f, atTime), std::move(fn));
    return *this;
}

// ---- makers ------------------------------------------------------------------------

Tween tweenPosition(GameObject& obj, Vec2 to, float duration) {
    GameObject* o = &obj;
    return valueTween<Vec2>([o] { return o->localPosition(); }, [o](Vec2 v) { o->setLocalPosition(v); }, to,
                            duration, o);
}
Tween tweenPositionX(GameObject& obj, float x, float duration) {
    GameObject* o = &obj;
    // The other axis is read at each write, so separate X and Y tweens can run on one object
    // together.
    return valueTween<float>([o] { return o->localPosition().x; },
                             [o](float v) { o->setLocalPosition({v, o->localPosition().y}); }, x, duration, o);
}
Tween tweenPositionY(GameObject& obj, float y, float duration) {
    GameObject* o = &obj;
    return valueTween<float>([o] { return o->localPosition().y; },
                             [o](float v) { o->setLocalPosition({o->localPosition().x, v}); }, y, duration, o);
}
Tween tweenScale(GameObject& obj, Vec2 to, float duration) {
    GameObject* o = &obj;
    return valueTween<Vec2>([o] { return o->localScale(); }, [o](Vec2 v) { o->setLocalScale(v); }, to, duration, o);
}
Tween tweenScale(GameObject& obj, float uniform, float duration) { return tweenScale(obj, {uniform, uniform}, duration); }
Tween tweenScaleX(GameObject& obj, float x, float duration) {
    GameObject* o = &obj;
    return valueTween<float>([o] { return o->localScale().x; },
                             [o](float v) { o->setLocalScale(Vec2{v, o->localScale().y}); }, x, duration, o);
}
Tween tweenScaleY(GameObject& obj, float y, float duration) {
    GameObject* o = &obj;
    return valueTween<float>([o] { return o->localScale().y; },
                             [o](float v) { o->setLocalScale(Vec2{o->localScale().x, v}); }, y, duration, o);
}
Tween tweenRotation(GameObject& obj, float degrees, float duration) {
    GameObject* o = &obj;
    return valueTween<float>([o] { return o->localRotation(); }, [o](float v) { o->setLocalRotation(v); }, degrees,
                             duration, o);
}
Tween tweenAlpha(GameObject& obj, float to, float duration) {
    // The component is looked up now, not when the delay ends, so one added later is not picked
    // up.
    auto b = bindAlpha(obj);
    if (!b) return valueTween<float>({}, {}, to, duration, &obj);
    return valueTween<float>(std::move(b->get), std::move(b->set), to, duration, &obj);
}
Tween tweenColor(GameObject& obj, Color to, float duration) {
    auto b = bindColor(obj);
    if (!b) return valueTween<Color>({}, {}, to, duration, &obj);
    return valueTween<Color>(std::move(b->get), std::move(b->set), to, duration, &obj);
}
Tween tweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                 GameObject* owner) {
    return valueTween<float>(std::move(get), std::move(set), to, duration, owner);
}
Tween tweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
                GameObject* owner) {
    return valueTween<Vec2>(std::move(get), std::move(set), to, duration, owner);
}
Tween tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                 GameObject* owner) {
    return valueTween<Color>(std::move(get), std::move(set), to, duration, owner);
}
// Having no target, it is not tied to the life of any object.
Tween tweenDelay(float duration) { return valueTween<float>({}, {}, 0.f, duration, nullptr); }

// The sequence gets no target of its own: destroying a child's object ends that child while the
// rest of the timeline plays on.
Sequence makeSequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    if (auto* sys = TweenSystem::get()) sys->add(c);
    return Sequence(std::move(c));
}

int killTweens(GameObject& obj, bool complete) {
    auto* link = obj.getComponent<TweenTargetLink>();
    // No link means that no tween ever targeted the object, so there is nothing to kill.
    return link ? link->killAll(complete) : 0;
}

}  // namespace core
