#pragma once
// RectTransform: the rectangle of a UI element inside its parent's rectangle.
//
// Anchors are fractions of the parent rectangle ((0,0) top-left, (1,1)
// bottom-right, y down). The pivot is a fraction of this rectangle; the
// object's local position is the pivot's position in the parent's local
// space, so rotation and scale of the GameObject turn and scale around it.
//
//   size         = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot point  = lerp(anchorMin, anchorMax, pivot) in the parent rect
//                  + anchoredPosition
//
// The canvas lays its tree out every frame (before input routing and before
// drawing); setters also re-place the object at once against the parent
// rectangle of the last layout. Code that moves the GameObject directly
// (tweens, setLocalPosition) shifts anchoredPosition by the same amount at
// the next layout, so both ways of moving an element work.
//
// Ownership: a plain component of its GameObject.
#include "core/Component.h"
#include "core/Math.h"

namespace core::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    // Stretches over the whole parent rectangle with the given insets.
    void stretchToParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Offsets of the corners from their anchors (min = top-left corner).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Sets the size on one axis (0 = x, 1 = y) keeping the anchors.
    void setSizeWithCurrentAnchors(int axis, float size);

    // This rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return size_; }
    // The four corners in design pixels (top-left, top-right, bottom-right,
    // bottom-left), after every transform above.
    void worldCorners(Vec2 out[4]) const;
    // Axis-aligned bounds of the corners, design pixels.
    Rect worldRect() const;
    Vec2 worldCenter() const;
    bool containsScreenPoint(Vec2 designPoint) const;
    // Design pixel -> this rectangle's local space.
    Vec2 screenToLocal(Vec2 designPoint) const;

    // Layout pass: places the object inside `parentRect` (the parent's rect in
    // the parent's local space).
    void applyLayout(const Rect& parentRect);
    const Rect& parentRect() const { return parentRect_; }
    // Root canvas: fixed size at a fixed local position.
    void placeAsRoot(Vec2 localPosition, Vec2 size);

private:
    void relayout() { applyLayout(parentRect_); }

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    Vec2 size_{100, 100};
    Rect parentRect_{};
    Vec2 lastPlaced_{};
    bool placed_ = false;
};

}  // namespace core::ui
