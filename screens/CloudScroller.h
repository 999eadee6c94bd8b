#pragma once
// CloudScroller: a cloud drifting up across the screen: it rises by
// scrollSpeed design pixels per second of game time and, once more than
// 900 px above its parent's origin (the screen centre), comes back in 850 px
// below it.
//
// Ownership: a component of the cloud it moves.
#include "core/Component.h"

class CloudScroller : public core::Component {
public:
    static constexpr float kTopHeight = 900.f;
    static constexpr float kRestartHeight = -850.f;

    float scrollSpeed = 25.f;
    float initialXPos = 0.f;

    void awake() override;
    void update(float dt) override;
};
