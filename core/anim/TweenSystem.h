#pragma once
// TweenSystem: advances every running tween and every clip animation once a
// frame, in the engine's late update (after components' update() and task
// waits, before drawing). Clips go first, so a tween on the same property
// wins for that frame.
//
// Ownership: the Engine owns the system; the system shares ownership of the
// running top-level tweens and only points at Animation components, which
// sign themselves off when they go.
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/anim/TweenCore.h"

namespace core {

class Animation;

class TweenSystem : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The running engine's tween system, or nullptr.
    static TweenSystem* get();

    void add(std::shared_ptr<detail::TweenCore> tween);
    size_t runningCount() const;

    void addAnimation(Animation* anim);
    void removeAnimation(Animation* anim);

    void lateUpdate(float dt) override;

private:
    void stepAnimations(float dt);
    void stepTweens(float dt);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<Animation*> animations_;  // nullptr: signed off during a step
};

}  // namespace core
