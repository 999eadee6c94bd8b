#pragma once
// Button: a Selectable that calls its onClick listeners when the player taps
// it (press and release over it without dragging past the drag threshold),
// while it is interactable.
//
// Ownership: the listeners are owned by onClick.
#include "core/ui/Selectable.h"
#include "core/ui/UiEvent.h"

namespace core::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // Runs the click as if tapped (automation, keyboard shortcuts); ignored
    // when not interactable.
    void press();
};

}  // namespace core::ui
