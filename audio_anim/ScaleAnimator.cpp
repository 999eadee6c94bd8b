/*
 * Derives each frame's scale from the stored start scale and absolute time, so no error
 * accumulates.
 */
#include "audio_anim/ScaleAnimator.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"

core::Vec2 ScaleAnimator::ScaleAt(double t) const {
    // With scaler 0.1, a start of 1 swings between 0.9 and 1.1.
    const float s = scaler * static_cast<float>(std::sin(t * static_cast<double>(speed)));
    return {initialScale.x + s, initialScale.y + s};
}

void ScaleAnimator::start() { initialScale = gameObject().localScale(); }

void ScaleAnimator::update(float) { gameObject().setLocalScale(ScaleAt(core::time().unscaledTime)); }
