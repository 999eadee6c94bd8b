/*
 * Interpolates a point by elapsed time; Init must come before the first step.
 */
#include "round/Mover.h"

void Mover::Init(core::Vec2 _from, core::Vec2 _to, float t) {
    fromPos = _from;
    toPos = _to;
    timerMax = t;
    timer = 0.f;
    pos = fromPos;
    hasFinishedMoving = false;
}

void Mover::UpdateFromController(float dt) {
    timer += dt;
    if (timer >= timerMax) {
        // Cutting back a late step makes pos end on toPos.
        timer = timerMax;
        hasFinishedMoving = true;
    }
    // A zero-length move arrives at once.
    const float f = timerMax > 0.f ? core::clamp01(timer / timerMax) : 1.f;
    pos = fromPos + (toPos - fromPos) * f;
}
