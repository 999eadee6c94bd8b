#include "screens/SlideInPanel.h"

#include <algorithm>
#include <cmath>

core::Vec2 SlideInPanel::Step(core::Vec2 p, float dt, bool& closeNow) {
    closeNow = false;
    if (state != kSlidingIn && state != kSlidingOut) return p;
    const core::Vec2 target = state == kSlidingIn ? onPosition : offPosition;
    // Past a whole step (a frame of a tenth of a second or more) the panel
    // would overshoot and swing; it lands instead.
    const float f = std::min(1.f, kRate * dt);
    p = {p.x + (target.x - p.x) * f, p.y + (target.y - p.y) * f};
    if (state == kSlidingOut && std::hypot(p.x - offPosition.x, p.y - offPosition.y) < kCloseDistance) {
        state = kClosed;
        closeNow = true;
    }
    return p;
}
