#pragma once
// ScreenShakeScript: a shake offset that dies away. StartShake(power) runs
// it for maxTime * power seconds; every fixed step each axis jumps to a
// random value within maxShake, scaled down as the shake runs out (and by
// the step time, so maxShake is in units per second of step). Nothing moves
// by itself: whoever wants the shake reads CurrentOffset(), such as a
// ShakeFollower on the camera.
//
// Ownership: a component; plain values only.
#include "audio_anim/EffectRandom.h"
#include "core/Component.h"
#include "core/Math.h"

struct ShakeVector {
    float x = 0, y = 0, z = 0;
    bool operator==(const ShakeVector&) const = default;
};

class ScreenShakeScript : public core::Component {
public:
    ShakeVector maxShake;
    float maxTime = 0.5f;

    // run time
    ShakeVector currentOffset;
    int state = 0;  // 1 while shaking
    float timer = 0, maxTimer = 0;

    void StartShake(float power);
    const ShakeVector& CurrentOffset() const { return currentOffset; }
    bool IsShaking() const { return state == 1; }

    void fixedUpdate(float dt) override;

private:
    EffectRandom random_;
};

// Puts its object at its resting place plus a shake's offset while the
// shake runs, and back at rest when it ends (the round's camera: the whole
// world shakes, the HUD stays put). Between shakes the resting place follows
// wherever others move the object.
//
// Ownership: a component; the shake is borrowed (usually on the same object).
class ShakeFollower : public core::Component {
public:
    ScreenShakeScript* shake = nullptr;
    core::Vec2 restPosition{};

    void update(float dt) override;

private:
    bool moved_ = false;  // the object is off its rest by a shake
};
