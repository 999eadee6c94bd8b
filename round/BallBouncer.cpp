/*
 * Moves the ball by a set amount per fixed step, whatever the step's length, so its speed follows
 * the fixed rate. Each step takes 1 off directionY until a floor hit replaces it with a new random
 * bounce.
 */
#include "round/BallBouncer.h"

#include "core/GameObject.h"
#include "util/ZvRandom.h"

void BallBouncer::start() {
    spinSpeed = static_cast<float>(directionX > 0 ? ZvRandom::RandBetweenInt(1, 9) : ZvRandom::RandBetweenInt(-9, -1));
}

void BallBouncer::fixedUpdate(float /*dt*/) {
    core::GameObject& go = gameObject();
    const core::Vec2 p = go.localPosition();
    angle += spinSpeed;
    go.setLocalRotation(angle);
    directionY -= 1.f;
    core::Vec2 next{p.x + directionX, 0.f};
    if (p.x > rightWall) {
        directionX = -directionX;
        spinSpeed = static_cast<float>(ZvRandom::RandBetweenInt(1, 9));
        // Puts the ball exactly on the wall; as the test is strict, the next step does not turn it
        // round again.
        next.x = rightWall;
    }
    if (p.x < leftWall) {
        directionX = -directionX;
        spinSpeed = static_cast<float>(ZvRandom::RandBetweenInt(-9, -1));
        next.x = leftWall;
    }
    // The walls and floor are authored with y up; the screen's y runs down.
    const float up = -p.y;
    if (up < floor) {
        directionY = ZvRandom::RandBetweenFloat(bounce1, bounce2);
        next.y = -floor;
    } else {
        next.y = -(up + directionY);
    }
    go.setLocalPosition(next);
}
