#pragma once
// CountdownNumber: one number of the pre-round countdown (3, 2, 1, go). It
// pops in along its scale curve when the round shows it.
//
// A component of the round scene's countdown layer; the sprite is part of
// its own object.
#include <cstdint>

#include "core/Component.h"
#include "core/Renderer.h"
#include "core/anim/AnimationCurve.h"

class CountdownNumber : public core::Component {
public:
    core::AnimationCurve scaleCurve;
    core::SpriteRenderer* spriteRenderer = nullptr;

    // How long a number takes to pop in to its resting size.
    static constexpr float kPopSeconds = 0.6f;

    float timer = 0.f;
    float timerMax = kPopSeconds;
    int32_t state = 0;  // 0 idle, 1 popping in, 2 done

    void Show(bool show);
    bool IsShown() const;
    void StartFromController();

    void awake() override;
    void update(float dt) override;
};
