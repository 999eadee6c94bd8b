/*
 * Turns its object by spinSpeed degrees a second, fmod keeping the angle within one turn.
 */
#include "screens/RayRotate.h"

#include <cmath>

#include "core/GameObject.h"

void RayRotate::update(float dt) {
    gameObject().setLocalRotation(std::fmod(gameObject().localRotation() + spinSpeed * dt, 360.f));
}
