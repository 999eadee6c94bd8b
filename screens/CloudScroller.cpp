/*
 * Remembers the x held at awake and passes it to RiseAndWrap with every step.
 */
#include "screens/CloudScroller.h"

#include "core/GameObject.h"
#include "screens/RisingLoop.h"

void CloudScroller::awake() { initialXPos = gameObject().localPosition().x; }

void CloudScroller::update(float dt) {
    RiseAndWrap(gameObject(), scrollSpeed * dt, kTopHeight, kRestartHeight, initialXPos);
}
