/*
 * Shifts a layer by a fraction of another object's travel since start(), recomputed from both
 * recorded starts so errors never build up: scaler 0.5, travel 10, shift 5.
 */
#include "screens/UI_Parallaxer.h"

#include "core/GameObject.h"

void UI_Parallaxer::start() {
    startPos = gameObject().worldPosition();
    if (otherObject) otherStartPos = otherObject->worldPosition();
}

void UI_Parallaxer::update(float) {
    if (!otherObject) return;
    const core::Vec2 moved = otherObject->worldPosition() - otherStartPos;
    core::Vec2 p = gameObject().worldPosition();
    if (xAxis) p.x = startPos.x + scaler * moved.x;
    if (yAxis) p.y = startPos.y + scaler * moved.y;
    gameObject().setWorldPosition(p);
}
