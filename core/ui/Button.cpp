/*
 * Taps and scripted presses share one guarded path to the listeners.
 */
#include "core/ui/Button.h"

namespace core::ui {

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

}  // namespace core::ui
