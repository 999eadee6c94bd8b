#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging
// along the slider. It stretches fillRect from the start edge up to the
// value and places handleRect at it (both through their anchors, so they
// follow the slider's size).
//
// Ownership: fillRect and handleRect are borrowed RectTransforms of the
// slider's subtree; the listeners are owned by onValueChanged.
#include "core/ui/Selectable.h"
#include "core/ui/UiEvent.h"

namespace core::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData&) override {}
    void start() override { updateVisuals(); }
    void update(float dt) override;

private:
    void set(float v, bool notify);
    void setFromPointer(Vec2 designPoint);
    void updateVisuals();
    bool horizontalAxis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::BottomToTop; }
    float value_ = 0;
};

}  // namespace core::ui
