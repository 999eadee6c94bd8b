/*
 * Maps a pointer position to a value, and the value back to the anchors of fill and handle. A
 * press or drag becomes a 0..1 fraction along the track, setNormalizedValue() scales that to the
 * range, and set() limits, stores, redraws and notifies. update() also reapplies the anchors, so
 * changed limits or direction show without a new value.
 */
#include "core/ui/Slider.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"

namespace core::ui {

float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n) { setValue(lerpf(minValue, maxValue, clamp01(n))); }

// The comparison comes after clamping and rounding: with whole numbers in 0..10, drags to 5.2 and
// then 5.4 both store 5, and the second raises no event. Visuals are current before listeners run.
void Slider::set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::setFromPointer(Vec2 p) {
    // The track is the area the fill or handle moves in: their parent.
    RectTransform* track = nullptr;
    RectTransform* part = handleRect ? handleRect : fillRect;
    if (part && part->gameObject().parent()) track = part->gameObject().parent()->getComponent<RectTransform>();
    if (!track) track = gameObject().getComponent<RectTransform>();
    if (!track) return;
    const Rect r = track->rect();
    const Vec2 l = track->screenToLocal(p);
    float n = horizontalAxis() ? (r.w > 0 ? (l.x - r.x) / r.w : 0) : (r.h > 0 ? (l.y - r.y) / r.h : 0);
    if (reversed()) n = 1 - n;  // y grows downwards, so bottom-to-top is reversed too
    setNormalizedValue(n);
}

void Slider::update(float dt) {
    Selectable::update(dt);
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    // Bottom-to-top at 0.25 gives a = 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float a = reversed() ? 1 - n : n;  // fraction along the axis from the top-left
    if (fillRect) {
        if (horizontalAxis())
            fillRect->setAnchors({reversed() ? a : 0, 0}, {reversed() ? 1 : a, 1});
        else
            fillRect->setAnchors({0, reversed() ? a : 0}, {1, reversed() ? 1 : a});
    }
    if (handleRect) {
        if (horizontalAxis())
            handleRect->setAnchors({a, 0}, {a, 1});
        else
            handleRect->setAnchors({0, a}, {1, a});
    }
}

}  // namespace core::ui
