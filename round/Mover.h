#pragma once
// Mover: moves a point in a straight line from one place to another over a
// fixed time, advanced by its owner's fixed step. A cell uses one to fly a
// powerup bonus from the powerup meter onto itself.
// Plain value; owned by the cell.
#include "core/Math.h"

class Mover {
public:
    core::Vec2 fromPos{}, toPos{}, pos{};
    float timer = 0.f, timerMax = 0.f;
    bool hasFinishedMoving = false;

    void Init(core::Vec2 _from, core::Vec2 _to, float t);
    void UpdateFromController(float dt);
    bool HasFinished() const { return hasFinishedMoving; }
    core::Vec2 GetPos() const { return pos; }
};
