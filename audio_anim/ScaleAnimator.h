#pragma once
// ScaleAnimator: a gentle, endless pulse of its object's scale around the
// scale it started with: stored + scaler * sin(real time * speed). It runs
// on real time, so it keeps breathing while the game is paused.
//
// Ownership: a component; it writes its own object's local scale.
#include "core/Component.h"
#include "core/Math.h"

class ScaleAnimator : public core::Component {
public:
    float speed = 1;   // radians per second
    float scaler = 0;  // added to each scale component at the crest
    core::Vec2 initialScale{1, 1};  // run time

    // The scale at real time `t`.
    core::Vec2 ScaleAt(double t) const;

    void start() override;
    void update(float dt) override;
};
