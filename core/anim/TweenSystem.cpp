/*
 * Keeps a list of tweens and a list of clip animations and walks each by index, up to the size it
 * had when the walk began. Entries that finish, are killed or sign off stay in place as flags or
 * nulls and are erased only after the loop, so a callback that adds or removes something never
 * shifts the index.
 */
#include "core/anim/TweenSystem.h"

#include <algorithm>

#include "core/Time.h"
#include "core/anim/Animation.h"

namespace core {

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::get() { return hasEngine() ? engine().system<TweenSystem>() : nullptr; }

void TweenSystem::add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

size_t TweenSystem::runningCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) {
        return !t->nested && !t->killed && !t->completed;
    }));
}

void TweenSystem::addAnimation(Animation* anim) {
    // A second registration is ignored; otherwise the clip would advance twice in one frame.
    if (std::find(animations_.begin(), animations_.end(), anim) == animations_.end()) animations_.push_back(anim);
}

void TweenSystem::removeAnimation(Animation* anim) {
    // Only cleared here: the step loop may be running over the list.
    std::replace(animations_.begin(), animations_.end(), anim, static_cast<Animation*>(nullptr));
}

void TweenSystem::lateUpdate(float dt) {
    stepAnimations(dt);
    stepTweens(dt);
}

void TweenSystem::stepAnimations(float dt) {
    const float unscaled = time().unscaledDeltaTime;
    const size_t n = animations_.size();  // animations made meanwhile start next frame
    for (size_t i = 0; i < n; ++i) {
        Animation* a = animations_[i];
        if (a && a->isActiveAndEnabled()) a->advance(a->useUnscaledTime ? unscaled : dt);
    }
    std::erase(animations_, nullptr);
}

void TweenSystem::stepTweens(float dt) {
    const float unscaled = time().unscaledDeltaTime;
    const size_t n = tweens_.size();  // tweens made by callbacks start next frame
    for (size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the tween alive even if a callback grows tweens_ and moves its
        // storage.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (t->nested || t->killed || t->completed) continue;
        // Checked before paused, so a paused tween whose target is gone is still dropped.
        if (t->targetGone()) {
            t->killed = true;
            continue;
        }
        if (t->paused) continue;
        t->elapsed += t->unscaled ? unscaled : dt;
        if (t->goTo(t->elapsed)) {
            t->completed = true;
            // Runs a copy, so a callback that reassigns onComplete does not destroy the function
            // being executed.
            if (auto fn = t->onComplete) fn();
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->nested || t->killed || t->completed; });
}

}  // namespace core
