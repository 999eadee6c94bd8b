/*
 * Resolves anchors, pivot and offsets into a size and a local position on the GameObject. The
 * setters change their fields and then run applyLayout against the last parent rectangle, so size_
 * and the object's position follow at once. The rectangle and world queries read that stored
 * size_, combined with the object's world matrix where design pixels are involved. lastPlaced_
 * records where the layout put the object, which is how a move made from outside is noticed.
 */
#include "core/ui/RectTransform.h"

#include "core/GameObject.h"

namespace core::ui {

void RectTransform::setAnchorMin(Vec2 v) { anchorMin_ = v; relayout(); }
void RectTransform::setAnchorMax(Vec2 v) { anchorMax_ = v; relayout(); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    relayout();
}
void RectTransform::setPivot(Vec2 v) { pivot_ = v; relayout(); }
void RectTransform::setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; relayout(); }
void RectTransform::setSizeDelta(Vec2 v) { sizeDelta_ = v; relayout(); }

void RectTransform::stretchToParent(float left, float top, float right, float bottom) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Insets of 10 left and 30 right give a sizeDelta of -40 and, with pivot 0.5, an anchored x of
    // -10, which puts the left edge exactly 10 inside the parent.
    sizeDelta_ = {-(left + right), -(top + bottom)};
    // With stretched anchors the pivot point sits at lerp(insets) of the box.
    anchoredPosition_ = {lerpf(left, -right, pivot_.x), lerpf(top, -bottom, pivot_.y)};
    relayout();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_); }

void RectTransform::setOffsetMin(Vec2 v) {
    // Moves the top-left corner alone: the size shrinks by d and the pivot shifts by the share of
    // d that leaves offsetMax unchanged. setOffsetMax mirrors this.
    const Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vec2{1, 1} - pivot_);
    relayout();
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
    relayout();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    // Solves the size formula for sizeDelta with the parent rectangle of the last layout. With
    // stretched anchors the size changes again when the parent's does.
    const Vec2 parentSize{parentRect_.w, parentRect_.h};
    if (axis == 0)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    relayout();
}

Rect RectTransform::rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::worldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine m = gameObject().worldMatrix();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x + r.w, r.y});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x, r.y + r.h});
}

Rect RectTransform::worldRect() const {
    Vec2 c[4];
    worldCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::worldCenter() const { return gameObject().worldMatrix().apply(rect().center()); }

Vec2 RectTransform::screenToLocal(Vec2 p) const { return gameObject().worldMatrix().inverse().apply(p); }

bool RectTransform::containsScreenPoint(Vec2 p) const {
    const Affine m = gameObject().worldMatrix();
    const Vec2 s = m.scale();
    if (s.x < 1e-6f || s.y < 1e-6f) return false;  // scaled to nothing: not hittable
    return rect().contains(m.inverse().apply(p));
}

void RectTransform::applyLayout(const Rect& parent) {
    GameObject& go = gameObject();
    // Someone moved the object directly since our last placement: keep it.
    if (placed_ && !(go.localPosition() == lastPlaced_)) anchoredPosition_ += go.localPosition() - lastPlaced_;
    parentRect_ = parent;
    // For a parent from 0 to 400, anchors 0.25 and 0.75 lie at 100 and 300. A sizeDelta of -20
    // then gives size 180, and pivot 0.5 with no offset lands at 200.
    const Vec2 psize{parent.w, parent.h};
    const Vec2 aMin = parent.min() + psize * anchorMin_;
    const Vec2 aMax = parent.min() + psize * anchorMax_;
    size_ = (aMax - aMin) + sizeDelta_;
    const Vec2 pos = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    go.setLocalPosition(pos);
    lastPlaced_ = pos;
    placed_ = true;
}

void RectTransform::placeAsRoot(Vec2 localPosition, Vec2 size) {
    // Zero anchors and an empty parent rectangle make a later relayout() come out at this same
    // position and size.
    anchorMin_ = anchorMax_ = {0, 0};
    sizeDelta_ = size_ = size;
    anchoredPosition_ = localPosition;
    parentRect_ = {0, 0, 0, 0};
    gameObject().setLocalPosition(localPosition);
    lastPlaced_ = localPosition;
    placed_ = true;
}

}  // namespace core::ui
