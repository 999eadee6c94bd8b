#pragma once
// EventSystem: routes the frame's pointer events to UI elements and
// clickable world objects, before components update.
//
// A press goes to what is under it: the topmost UI Graphic that is a raycast
// target (last drawn wins, canvases by sorting order), or, when no UI is
// hit, the topmost Clickable world object seen through the main camera.
// Inactive objects and groups with blocksRaycasts off let the tap through;
// a RectMask hides its subtree outside its rectangle. From the hit object the
// system walks up to the first object with the handler for each event (see
// PointerHandlers.h).
//
// Click versus drag: once the pointer moves farther than the drag threshold
// from where it went down, the pending click is cancelled and the drag goes
// to the first object up the tree with a DragHandler (a scroll view under
// buttons). The threshold is in screen pixels, 10 at 160 dpi scaled by the
// screen's density, and converted to design pixels with the window scale.
//
// Ownership: an engine system (created in createEngine). It keeps the state
// of presses in progress; object pointers in it are dropped when their
// objects go away.
#include <map>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/Input.h"
#include "core/Math.h"
#include "core/ui/PointerHandlers.h"

namespace core::ui {

class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);
    static EventSystem* current();

    bool enabled = true;  // false: pointer events are ignored

    // Drag threshold in screen pixels (the platform layer sets it from the dpi).
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int px) { pixelDragThreshold_ = std::max(0, px); }
    // The same in design pixels, as pointer positions are.
    float dragThresholdDesign() const;
    // Dots per inch of the screen; 160 when the platform does not say (headless).
    static float screenDpi();
    static int defaultPixelDragThreshold(float dpi);

    // Topmost UI element or clickable world object at a design point, or
    // nullptr. The automation runner taps an object only when this returns it
    // or one of its descendants.
    GameObject* raycast(Vec2 designPoint) const;
    GameObject* raycastUI(Vec2 designPoint) const;
    GameObject* raycastWorld(Vec2 designPoint) const;
    bool isPointerOverUI(Vec2 designPoint) const { return raycastUI(designPoint) != nullptr; }
    // Centre of the object's RectTransform rectangle, or of its sprite (or
    // Clickable) bounds, in design pixels; nullopt when it has neither or is
    // inactive.
    std::optional<Vec2> screenCenterOf(const GameObject& obj) const;

    // The press in progress of a pointer, or nullptr.
    const PointerEventData* pointerData(int pointerId) const;

    void preUpdate(float dt) override;
    // Routes one event (preUpdate does this for the frame's events).
    void process(const PointerEvent& e);

private:
    void down(const PointerEvent& e);
    void move(const PointerEvent& e);
    void up(const PointerEvent& e);
    void scroll(const PointerEvent& e);
    void dropDeadObjects();

    Engine& engine_;
    int pixelDragThreshold_;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace core::ui
