#pragma once
// Clickable: makes a world object (a sprite in the scene, not UI) answer
// taps. The EventSystem hits it when no UI element is under the tap; its
// bounds are its SpriteRenderer's, or hitRect when that is set.
//
// Ownership: plain component; listeners are owned by the events.
#include "core/Component.h"
#include "core/Math.h"
#include "core/ui/PointerHandlers.h"
#include "core/ui/UiEvent.h"

namespace core::ui {

class Clickable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    UiEvent<> onDown;
    UiEvent<> onUp;
    UiEvent<> onClick;
    // Hit area in the object's local space; empty (w or h 0) uses the sprite.
    Rect hitRect{};

    // Local hit area: hitRect, else the sprite's drawn rectangle.
    Rect localBounds() const;
    bool containsWorldPoint(Vec2 world) const;
    // Drawing order of the object (its sprite's sortingOrder).
    int sortingOrder() const;

    void onPointerDown(PointerEventData&) override { onDown.invoke(); }
    void onPointerUp(PointerEventData&) override { onUp.invoke(); }
    void onPointerClick(PointerEventData&) override { onClick.invoke(); }
};

}  // namespace core::ui
