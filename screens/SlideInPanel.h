#pragma once
// SlideInPanel: the motion both slide-in menus share. The panel eases
// towards its target every frame, covering f = 10 x frame time of the
// remaining distance (a sixth per frame at 60 fps); in the closing state it
// reports when it is within one unit of its off-screen position.
//
// States: -1 created, 0 sliding in (and staying in), 1 sliding out, 2 closed.
// A plain value: the overlays own one each.
#include "core/Math.h"

struct SlideInPanel {
    static constexpr int kCreated = -1, kSlidingIn = 0, kSlidingOut = 1, kClosed = 2;
    static constexpr float kRate = 10.f;
    static constexpr float kCloseDistance = 1.f;

    int state = kCreated;
    core::Vec2 onPosition{};
    core::Vec2 offPosition{};

    // The next position from `p` after `dt` seconds; sets state to closed
    // (and returns true in `closeNow`) when sliding out ends.
    core::Vec2 Step(core::Vec2 p, float dt, bool& closeNow);
};
