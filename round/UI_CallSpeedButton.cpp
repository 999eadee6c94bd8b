/*
 * Keeps the flag and the tick's visibility in step.
 */
#include "round/UI_CallSpeedButton.h"

#include "core/GameObject.h"

void UI_CallSpeedButton::SetTick(bool _isSet) {
    isSet = _isSet;
    if (tickGO) tickGO->setActive(isSet);
}
