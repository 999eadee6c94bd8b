/*
 * Scales a number in from nothing: awake sets scale 0, StartFromController enters state 1, and
 * update follows the curve until state 2.
 */
#include "round/CountdownNumber.h"

#include <algorithm>

#include "core/GameObject.h"

void CountdownNumber::awake() {
    gameObject().setLocalScale(0.f);
    state = 0;
}

void CountdownNumber::Show(bool show) { gameObject().setActive(show); }

bool CountdownNumber::IsShown() const { return gameObject().activeSelf(); }

void CountdownNumber::StartFromController() {
    state = 1;
    timer = 0.f;
    timerMax = kPopSeconds;
}

void CountdownNumber::update(float dt) {
    if (state != 1) return;
    timer = std::min(timer + dt, timerMax);
    // The scale is still set below on this last step, so the number rests at the curve's value for
    // 1.
    if (timer >= timerMax) state = 2;
    gameObject().setLocalScale(scaleCurve.evaluate(timerMax > 0.f ? timer / timerMax : 1.f));
}
