#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport`
// (the scroll view's own rectangle when not set); on release the content
// glides on with its velocity, slowing by decelerationRate per second, and
// an elastic view springs back when pulled past an edge (clamped views
// never leave their bounds).
//
// normalizedPosition: x 0 = left edge shown, 1 = right edge; y 0 = bottom
// shown, 1 = top shown (the level map stores its vertical position this way).
// A mouse wheel or touchpad over the view scrolls it too (a sideways-only
// view takes the wheel's turn as sideways).
// The content is expected to be a child of the viewport (no rotation between
// them). Motion runs on real time, so a paused game still scrolls.
//
// Ownership: content and viewport are borrowed RectTransforms of the subtree.
#include "core/Component.h"
#include "core/Math.h"
#include "core/ui/PointerHandlers.h"
#include "core/ui/UiEvent.h"

namespace core::ui {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    Vec2 velocity;                   // design pixels per second
    float scrollSensitivity = 120;   // design pixels per wheel notch
    UiEvent<Vec2> onValueChanged;    // normalizedPosition after a move

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedOnAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedOnAxis(1, v); }
    void stopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    // The wheel moves the content without inertia and never past an edge.
    void onScroll(PointerEventData& e) override;
    void update(float dt) override;

    // Content rectangle and view rectangle in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

private:
    RectTransform* view() const;
    // How far the content must move (viewport space) to be back in bounds
    // after moving it by `delta`.
    Vec2 calculateOffset(Vec2 delta) const;
    // Viewport-space vector -> the content's anchoredPosition space.
    Vec2 toContentSpace(Vec2 v) const;
    void setContentPosition(Vec2 anchored);
    void setNormalizedOnAxis(int axis, float v);

    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
};

}  // namespace core::ui
