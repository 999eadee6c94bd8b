#pragma once
// BallBouncer: a decorative ball that bounces between two walls and a floor,
// spinning as it goes. It takes no part in the round's rules.
// A component on the decorative object; owns nothing.
#include "core/Component.h"

class BallBouncer : public core::Component {
public:
    float bounce1 = 30.f, bounce2 = 60.f;
    float directionX = 1.f, directionY = 2.f;
    float rightWall = 600.f, leftWall = -600.f, floor = -730.f;
    float angle = 0.f;  // about the screen's normal, degrees
    float spinSpeed = 0.f;

    void start() override;
    void fixedUpdate(float dt) override;
};
