#pragma once
// UI_SplashScreen: the first thing a player sees. It plays the studio's
// splash animation while the title screen loads behind it, and lets the
// title in only once both the load and the animation's intro are done; the
// animation idles on its loop part (between the events that mark it) for as
// long as the load takes. A tap skips the rest of the intro.
//
// The splash does not go through the navigator; the navigator's current
// screen is the title from the start.
//
// Ownership: a component of the splash scene's root, alive until the title
// replaces the scene. `anim` is the Animation on the same object.
#include <memory>

#include "core/Component.h"
#include "core/Scene.h"
#include "core/Task.h"
#include "core/anim/Animation.h"

class UI_SplashScreen : public core::Component {
public:
    core::Animation* anim = nullptr;
    float animLoopTime = 0;
    std::shared_ptr<core::AsyncOperation> async;
    bool animIsComplete = false;

    // The clip's timeline: intro, then a loop part from kLoopStart to
    // kLoopEnd; the title may come in from kCompleteAt on.
    static constexpr const char* kClipName = "Splash";
    static constexpr float kLoopStart = 1.0f;
    static constexpr float kCompleteAt = 1.25f;
    static constexpr float kLoopEnd = 1.9f;

    static void Build(core::Scene& scene);

    // Events placed on the splash animation.
    void AnimSetLoopTimeFromAnim();
    void AnimReadyToFadeOut();
    void OnAnimComplete();
    core::Task StartLoadUI();

    void start() override;
    void update(float dt) override;
};
