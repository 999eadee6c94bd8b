/*
 * One component computes a fading random offset in fixed steps; the other adds it to its object's
 * position each frame. The follower's moved_ flag separates its own displacement from moves made
 * by others.
 */
#include "audio_anim/ScreenShakeScript.h"

#include <string>

#include "core/GameObject.h"

void ScreenShakeScript::StartShake(float power) {
    timer = maxTimer = maxTime * power;
    state = 1;
}

void ScreenShakeScript::fixedUpdate(float dt) {
    if (state != 1) return;
    const std::string path = gameObject().path();
    auto Jolt = [&](float lo, float hi) { return random_.RandBetweenFloat(path, lo, hi); };
    // Halfway through, with a 0.02 s step, a jolt of 50 becomes 50 * 0.5 * 0.02 = 0.5.
    const float fade = (maxTimer != 0 ? timer / maxTimer : 0.f) * dt;
    currentOffset = {Jolt(-maxShake.x, maxShake.x) * fade,
                     Jolt(-maxShake.y, maxShake.y) * fade,
                     Jolt(-maxShake.z, maxShake.z) * fade};
    timer -= dt;
    if (timer <= 0) {
        timer = 0;
        currentOffset = {};
        state = 0;
    }
}

void ShakeFollower::update(float) {
    if (!shake) return;
    if (!shake->IsShaking()) {
        if (moved_) gameObject().setLocalPosition(restPosition);
        else restPosition = gameObject().localPosition();
        moved_ = false;
        return;
    }
    // Taken only on the first shaken frame; taking it again would absorb the offset and make the
    // object drift.
    if (!moved_) restPosition = gameObject().localPosition();
    const ShakeVector& o = shake->CurrentOffset();
    gameObject().setLocalPosition(restPosition + core::Vec2{o.x, o.y});
    moved_ = true;
}
