/*
 * Searches for the camera size step by step: DoTest() moves orthographicSize until the marker's
 * viewport x reaches or crosses 0. start() does this once, and update() repeats it only when the
 * whole-pixel screen size differs from the stored one.
 */
#include "ui/CameraSizeBodger.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/ui/Canvas.h"

namespace {
core::Vec2 ScreenSize() {
    if (CameraSizeBodger::screenSize) return CameraSizeBodger::screenSize();
    const core::Rect s = core::ui::screenRect();
    return {s.w, s.h};
}
}  // namespace

// Needs cam and testObject set; DoTest() checks both before calling.
float CameraSizeBodger::MarkerViewportX() const {
    const core::Vec2 screen = ScreenSize();
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    const core::Vec2 p = cam->viewMatrix(w, h).apply(testObject->gameObject().worldPosition());
    return p.x / screen.x;
}

void CameraSizeBodger::DoTest() {
    if (!cam || !testObject) return;
    // A negative x means the marker is outside on the left, so the view grows; otherwise it
    // shrinks. 1000 rounds of 0.01 move the size by about 10 at most, so size 5 can reach roughly
    // 15 in one call.
    for (int round = 0; round < kMaxRounds; ++round) {
        const float v = MarkerViewportX();
        if (v == 0) break;
        if (v < 0) {
            cam->orthographicSize += kStep;
            if (MarkerViewportX() >= 0) break;
        } else {
            cam->orthographicSize -= kStep;
            if (MarkerViewportX() <= 0) break;
        }
    }
    // Applied after the search, so the limits win over the marker's position.
    cam->orthographicSize = std::clamp(cam->orthographicSize, minCamSize, maxCamSize);
}

void CameraSizeBodger::start() {
    const core::Vec2 s = ScreenSize();
    oldCScreenWidth = static_cast<int>(s.x);
    oldCScreenHeight = static_cast<int>(s.y);
    DoTest();
}

void CameraSizeBodger::update(float) {
    const core::Vec2 s = ScreenSize();
    const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    if (w == oldCScreenWidth && h == oldCScreenHeight) return;
    oldCScreenWidth = w;
    oldCScreenHeight = h;
    DoTest();
}
