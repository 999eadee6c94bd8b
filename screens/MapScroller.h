#pragma once
// MapScroller: keeps a tall decoration (a balloon, a lantern, a strip of sky)
// rising for ever: it moves up by scrollSpeed design pixels per second of
// game time, and once it is more than 2200 px above its parent's origin it
// starts again 2500 px below it, drawn in front of its siblings.
//
// Ownership: a component of the object it moves; panelRectTransform is that
// object's own RectTransform (or none).
#include "core/Component.h"

namespace core::ui {
class RectTransform;
}

class MapScroller : public core::Component {
public:
    static constexpr float kTopHeight = 2200.f;
    static constexpr float kRestartHeight = -2500.f;

    float scrollSpeed = 40.f;
    core::ui::RectTransform* panelRectTransform = nullptr;
    float initialXPos = 0.f;

    void awake() override;
    void update(float dt) override;
};
