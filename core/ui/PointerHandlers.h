#pragma once
// PointerHandlers: the interfaces a Component implements to receive taps and
// drags from the EventSystem. The system finds the hit object (UI element or
// clickable world object) and walks up from it to the first object that has
// a component implementing the interface; every enabled component of that
// object that implements it gets the call.
//
//   class Knob : public core::Component, public core::ui::PointerClickHandler {
//       void onPointerClick(core::ui::PointerEventData& e) override { ... }
//   };
//
// PointerEventData lives in the EventSystem for the duration of one press;
// handlers must not keep a pointer to it.
#include "core/Math.h"

namespace core {
class GameObject;
}

namespace core::ui {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;         // design pixels, now
    Vec2 pressPosition;    // where the press began
    Vec2 delta;            // movement since the last event
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerEnter = nullptr;  // what the pointer is over now
    GameObject* pointerPress = nullptr;  // object that received the down
    GameObject* pointerDrag = nullptr;   // object that receives the drag
    GameObject* pointerClick = nullptr;  // object that would receive the click
    GameObject* pressRaycast = nullptr;  // what was hit when the press began
    Vec2 scrollDelta;      // ScrollHandler: wheel notches, +y shows what is above
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
// Sent on the press to the object that would receive a drag (scroll views stop
// their glide here).
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
// The drag target is the first object up the tree with a DragHandler.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
// Mouse wheel and touchpad scrolling, sent to the first object with this
// handler up from what is under the pointer.
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};

}  // namespace core::ui
