#pragma once
// Tweens: short value animations on objects (scale pops, slides, fades),
// in the style of the common tween libraries.
//
//   core::tweenScale(button, 1.05f, 0.1f).setEase(core::Ease::InOutBack);
//   auto seq = core::makeSequence();
//   seq.append(core::tweenScaleX(num, 1.35f, 0.15f)).append(core::tweenScaleX(num, 1.f, 0.15f));
//   co_await seq;   // inside a core::Task
//
// A tween starts by itself: it first moves in the frame it was made (after
// update(), in the TweenSystem's late update). Its start value is read when
// its delay has passed. Position, scale and rotation are local to the
// parent. Tweens made for an object die with it (they never touch a
// destroyed object); a tween built on bare accessors can name an owner
// object for the same guarantee.
//
// Ownership: the TweenSystem keeps a running tween alive; a Tween is a
// shared handle, so keeping one after the tween ended is harmless.
#include <functional>
#include <memory>

#include "core/Math.h"
#include "core/Task.h"
#include "core/anim/Ease.h"
#include "core/anim/TweenCore.h"

namespace core {

class GameObject;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    explicit operator bool() const { return bool(core_); }

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // count -1 loops forever; Yoyo plays every second loop backwards.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens keep running while the time scale is 0 (pause menus).
    Tween& setUnscaledTime(bool unscaled = true);
    // The tween is killed when `target` is destroyed.
    Tween& setTarget(GameObject* target);
    Tween& onComplete(std::function<void()> fn);
    Tween& pause();
    Tween& play();

    // Stops the tween where it is; with `complete` it first jumps to its end
    // and fires onComplete.
    void kill(bool complete = false);

    // Not killed and not finished.
    bool isActive() const;
    bool isComplete() const;
    bool isKilled() const;
    float duration() const;  // one loop
    int loops() const;
    GameObject* target() const;

    // Resumes a Task once the tween has completed or was killed.
    WaitAwaiter wait() const;
    WaitAwaiter operator co_await() const { return wait(); }

    const std::shared_ptr<detail::TweenCore>& coreInternal() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks that plays as one tween. Tweens added to
// it stop running on their own and follow the sequence's clock instead.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    Sequence& append(const Tween& t);              // after everything so far
    Sequence& join(const Tween& t);                // with the last appended tween
    Sequence& insert(float atTime, const Tween& t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

    Sequence& setLoops(int count, LoopType type = LoopType::Restart) {
        Tween::setLoops(count, type);
        return *this;
    }
    Sequence& onComplete(std::function<void()> fn) {
        Tween::onComplete(std::move(fn));
        return *this;
    }
    Sequence& setUnscaledTime(bool unscaled = true) {
        Tween::setUnscaledTime(unscaled);
        return *this;
    }

private:
    detail::SequenceCore* seq() const;
};

// ---- makers ------------------------------------------------------------------
Tween tweenPosition(GameObject& obj, Vec2 to, float duration);
Tween tweenPositionX(GameObject& obj, float x, float duration);
Tween tweenPositionY(GameObject& obj, float y, float duration);
Tween tweenScale(GameObject& obj, Vec2 to, float duration);
Tween tweenScale(GameObject& obj, float uniform, float duration);
Tween tweenScaleX(GameObject& obj, float x, float duration);
Tween tweenScaleY(GameObject& obj, float y, float duration);
Tween tweenRotation(GameObject& obj, float degrees, float duration);
// Alpha / colour of whatever draws the object (sprite, UI graphic, canvas
// group: see PropertyBinding.h). An object without one gets a tween that
// changes nothing and completes on time.
Tween tweenAlpha(GameObject& obj, float to, float duration);
Tween tweenColor(GameObject& obj, Color to, float duration);
// Bare accessors; `owner` (optional) ties the tween's life to an object.
Tween tweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                 GameObject* owner = nullptr);
Tween tweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
                GameObject* owner = nullptr);
Tween tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                 GameObject* owner = nullptr);
// Does nothing for `duration` seconds (a timer that can be awaited or sequenced).
Tween tweenDelay(float duration);
Sequence makeSequence();

// Kills every tween whose target is `obj`; returns how many were running.
int killTweens(GameObject& obj, bool complete = false);

}  // namespace core
