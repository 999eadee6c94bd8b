#pragma once
// UI_ScreenSafeArea: keeps a full-screen panel inside the part of the screen
// free of notches and rounded corners, re-fitting it whenever that area
// changes (rotation, split screen). Rectangles are in screen pixels with y
// down, like every UI rectangle of the game.
//
// In the authoring view (authoringView, set by tools and tests) the safe
// area of a notched phone is simulated from screen fractions.
//
// Ownership: borrows Panel, a RectTransform of its own subtree.
#include <array>

#include "core/Component.h"
#include "core/Math.h"
#include "core/ui/RectTransform.h"

class UI_ScreenSafeArea : public core::Component {
public:
    enum class SimDevice { None = 0, iPhoneX = 1 };

    core::ui::RectTransform* Panel = nullptr;
    core::Rect LastSafeArea{0, 0, 0, 0};
    static inline SimDevice Sim = SimDevice::iPhoneX;
    static inline bool authoringView = false;
    // Screen fractions, measured from the bottom-left as phones report them:
    // [0] portrait, [1] landscape.
    std::array<core::Rect, 2> NSA_iPhoneX{core::Rect{0.f, 102.f / 2436.f, 1.f, 2202.f / 2436.f},
                                          core::Rect{132.f / 2436.f, 63.f / 1125.f, 2172.f / 2436.f, 1062.f / 1125.f}};

    void Refresh();
    core::Rect GetSafeArea() const;
    void ApplySafeArea(core::Rect r);

    // The screen size and the platform's safe area (screen pixels, y down);
    // tests replace them.
    static inline core::Vec2 (*screenSize)() = nullptr;
    static inline core::Rect (*platformSafeArea)() = nullptr;

    void awake() override;
    void start() override { Refresh(); }
    void update(float) override { Refresh(); }
};
