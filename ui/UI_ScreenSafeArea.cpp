/*
 * Compares the current safe area with the last one on every update and, when it differs, turns it
 * into panel anchors, which are fractions of the screen size.
 */
#include "ui/UI_ScreenSafeArea.h"

#include "core/ui/Canvas.h"

namespace {
core::Vec2 ScreenSize() {
    if (UI_ScreenSafeArea::screenSize) return UI_ScreenSafeArea::screenSize();
    const core::Rect s = core::ui::screenRect();
    return {s.w, s.h};
}
}  // namespace

void UI_ScreenSafeArea::awake() {
    if (!Panel) Panel = gameObject().getComponent<core::ui::RectTransform>();
}

void UI_ScreenSafeArea::Refresh() {
    const core::Rect r = GetSafeArea();
    if (!(r == LastSafeArea)) ApplySafeArea(r);
}

core::Rect UI_ScreenSafeArea::GetSafeArea() const {
    const core::Vec2 screen = ScreenSize();
    if (authoringView && Sim != SimDevice::None) {
        // On a 1125 x 2436 portrait screen, y becomes 2436 - 102 - 2202 = 132 with a height of
        // 2202. A square screen takes the landscape entry.
        const core::Rect f = NSA_iPhoneX[screen.x < screen.y ? 0 : 1];
        // The fractions count y from the bottom; the UI counts it from the top.
        return {f.x * screen.x, (1.f - f.y - f.h) * screen.y, f.w * screen.x, f.h * screen.y};
    }
    return platformSafeArea ? platformSafeArea() : core::ui::safeArea();
}

void UI_ScreenSafeArea::ApplySafeArea(core::Rect r) {
    LastSafeArea = r;
    if (!Panel) return;
    const core::Vec2 screen = ScreenSize();
    // Keeps the divisions below from dividing by zero.
    if (screen.x <= 0 || screen.y <= 0) return;
    Panel->setAnchors({r.x / screen.x, r.y / screen.y}, {(r.x + r.w) / screen.x, (r.y + r.h) / screen.y});
}
