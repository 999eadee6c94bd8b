/*
 * Steps each phase by its speed times dt, then places the object from both.
 */
#include "audio_anim/WaveMove.h"

#include <cmath>

#include "core/GameObject.h"

core::Vec2 WaveMove::Offset() const { return {std::sin(curX) * xAmount, std::sin(curY) * yAmount}; }

void WaveMove::update(float dt) {
    curX += speedX * dt;
    curY += speedY * dt;
    gameObject().setLocalPosition(Offset());
}
