/*
 * Moves a content rectangle behind a view by dragging, wheel, glide and spring. Bounds are
 * compared in the view's local space, where calculateOffset tells how far a planned move must be
 * corrected to keep the view covered; toContentSpace turns such a displacement into the space of
 * the content's anchored position. A drag records its start in onBeginDrag and places the content
 * from there in onDrag. Meanwhile update measures the speed, and after onEndDrag it spends that
 * speed as a glide or springs back from an edge. prevPosition_ links the frames, so jumps that are
 * not drag motion reset it.
 */
#include "core/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "core/GameObject.h"
#include "core/Time.h"
#include "core/ui/RectTransform.h"

namespace core::ui {
namespace {

// Spring towards `target` without overshoot (critically damped).
float smoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for any frame length, so a long frame settles
    // the spring and does not make it swing.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has reached or passed the target from either side; it then lands on the
    // target and drops the speed.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Pulling past an edge moves the content less and less.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of `over` and approaches viewSize without reaching it: a pull of
    // 100 on a view of 100 gives about 35.5.
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0 ? -1.f : 1.f);
}

float axisOf(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

}  // namespace

RectTransform* ScrollRect::view() const {
    // May be null when there is neither a viewport nor an own RectTransform, so callers check.
    return viewport ? viewport : gameObject().getComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = view();
    return v ? v->rect() : Rect{};
}

// Takes all four corners through world space, so scale or rotation between content and view is
// counted. The result is the box around them in the view's local space.
Rect ScrollRect::contentBounds() const {
    RectTransform* v = view();
    if (!content || !v) return {};
    Vec2 c[4];
    content->worldCorners(c);
    const Affine inv = v->gameObject().worldMatrix().inverse();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (Vec2 p : c) {
        const Vec2 l = inv.apply(p);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Returns the correction to add to `delta`, zero on an axis that is in bounds or locked. With a
// view of 0..100 and content of 0..300, a delta of 20 opens a gap at the start and gives -20; a
// delta of -230 leaves the end at 70 and gives 30.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect cb = contentBounds(), vb = viewBounds();
    const Vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float mn = axisOf(cb.min(), a) + axisOf(delta, a), mx = axisOf(cb.max(), a) + axisOf(delta, a);
        const float viewMin = axisOf(vb.min(), a), viewMax = axisOf(vb.max(), a);
        // Content smaller than the view stays where its pivot puts it.
        const float excess = (viewMax - viewMin) - (mx - mn);
        // Widens the bounds to the view's size around the pivot. Content of 40 in a view of 100
        // with pivot 0 gains 60 at its far end, so its start is held at the view's start.
        if (excess > 0) {
            mn -= excess * axisOf(pivot, a);
            mx += excess * (1 - axisOf(pivot, a));
        }
        if (mn > viewMin) setAxis(offset, a, viewMin - mn);
        else if (mx < viewMax) setAxis(offset, a, viewMax - mx);
    }
    return offset;
}

Vec2 ScrollRect::toContentSpace(Vec2 v) const {
    RectTransform* vw = view();
    if (!content || !vw) return v;
    // Goes through world space because the content's parent need not be the view; when it is, the
    // two steps cancel out.
    const Vec2 world = vw->gameObject().worldMatrix().applyVector(v);
    const GameObject* parent = content->gameObject().parent();
    return parent ? parent->worldMatrix().inverse().applyVector(world) : world;
}

void ScrollRect::setContentPosition(Vec2 p) {
    if (!content) return;
    Vec2 cur = content->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Listeners hear about real movement only, as an unchanged position ends here.
    if (p == cur) return;
    content->setAnchoredPosition(p);
    onValueChanged.invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect cb = contentBounds(), vb = viewBounds();
    Vec2 n;
    // The part of the content that does not fit is the scroll range. Content 300 wide in a view of
    // 100 has 200 hidden, and a left edge 50 outside gives 0.25. The y axis is flipped, so 1 shows
    // the top. Past an edge the value leaves 0..1, and content that fits reports 0 or 1 without
    // dividing.
    const float hx = cb.w - vb.w, hy = cb.h - vb.h;
    n.x = hx > 0.01f ? (vb.x - cb.x) / hx : (vb.x > cb.x ? 1.f : 0.f);
    n.y = hy > 0.01f ? 1.f - (vb.y - cb.y) / hy : (vb.y > cb.y ? 0.f : 1.f);
    return n;
}

void ScrollRect::setNormalizedOnAxis(int axis, float v) {
    if (!content) return;
    const Rect cb = contentBounds(), vb = viewBounds();
    const float hidden = axis == 0 ? cb.w - vb.w : cb.h - vb.h;
    const float curMin = axisOf(cb.min(), axis);
    // Inverts normalizedPosition: finds where the content's low edge must be, then moves by the
    // difference. For y, v = 1 puts the content's top at the view's top.
    const float wantMin = axis == 0 ? vb.x - v * hidden : vb.y - (1 - v) * hidden;
    Vec2 d;
    setAxis(d, axis, wantMin - curMin);
    const Vec2 cd = toContentSpace(d);
    Vec2 p = content->anchoredPosition();
    setAxis(p, axis, axisOf(p, axis) + axisOf(cd, axis));
    content->setAnchoredPosition(p);
    // Keeps update from reading this jump as drag speed.
    prevPosition_ = p;
    onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    setNormalizedOnAxis(0, n.x);
    setNormalizedOnAxis(1, n.y);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::onScroll(PointerEventData& e) {
    if (!content || !view() || dragging_) return;
    Vec2 notches = e.scrollDelta;
    // A plain wheel only turns one way: a sideways-only view takes it as
    // sideways (turned away from the player = to the right).
    if (horizontal && !vertical && std::fabs(notches.y) > std::fabs(notches.x)) notches = {-notches.y, 0};
    // Design y grows downwards: a wheel turned away from the player (+y)
    // brings what is above into view, so the content moves down.
    Vec2 delta{-notches.x * scrollSensitivity, notches.y * scrollSensitivity};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Cuts the step at the edge, for elastic views too: with 20 left to scroll, a step of 60 is
    // corrected by -40 and moves 20.
    if (movementType != MovementType::Unrestricted) delta = delta + calculateOffset(delta);
    velocity = {};
    setContentPosition(content->anchoredPosition() + toContentSpace(delta));
    prevPosition_ = content->anchoredPosition();
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!content || !view()) return;
    dragging_ = true;
    // From the press, so the content stays under the finger.
    pointerStartLocal_ = view()->screenToLocal(e.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !content || !view()) return;
    const Vec2 local = view()->screenToLocal(e.position);
    // Built from the start position and the whole pointer travel, not from the last position, so a
    // correction at an edge does not add up while the drag goes on.
    Vec2 pos = contentStart_ + toContentSpace(local - pointerStartLocal_);
    const Vec2 cur = content->anchoredPosition();
    // Locked axes take the current value before the bounds check, so their planned move is zero.
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    const Vec2 offset = calculateOffset(pos - cur);
    // First puts the content exactly at the edge; the elastic case then gives back a damped part
    // of the pull. An offset of -100 in a view of 100 ends about 35.5 past the edge.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        const Rect vb = viewBounds();
        if (offset.x != 0) pos.x -= rubberDelta(offset.x, vb.w);
        if (offset.y != 0) pos.y -= rubberDelta(offset.y, vb.h);
    }
    setContentPosition(pos);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::update(float) {
    if (!content) return;
    const float dt = time().unscaledDeltaTime;
    // A frame without elapsed time would divide by zero in the speed measurement below.
    if (dt <= 0) return;
    if (!havePrev_) {
        prevPosition_ = content->anchoredPosition();
        havePrev_ = true;
    }
    const Vec2 offset = calculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 pos = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float v = axisOf(velocity, a);
            // Each axis picks its own motion: out of bounds in an elastic view the spring acts,
            // otherwise the glide or a stop. Speeds below 1 are cut to zero so that the motion
            // ends.
            if (movementType == MovementType::Elastic && axisOf(offset, a) != 0) {
                const float cur = axisOf(pos, a);
                setAxis(pos, a, smoothDamp(cur, cur + axisOf(offset, a), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame length:
                // with 0.1, a speed of 1000 falls to 100 in a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                setAxis(pos, a, axisOf(pos, a) + v * dt);
            } else {
                v = 0;
            }
            setAxis(velocity, a, v);
        }
        // Corrects the finished step, so a fast glide stops at the edge within the same frame.
        if (movementType == MovementType::Clamped) pos += calculateOffset(pos - content->anchoredPosition());
        setContentPosition(pos);
    }
    if (dragging_ && inertia) {
        const Vec2 now = (content->anchoredPosition() - prevPosition_) / dt;
        // Blends the measured speed in, about a sixth per frame at 60 frames a second, so one
        // uneven frame before release does not decide the glide. Frames of 0.1 s or more take the
        // new speed whole.
        velocity = Vec2::lerp(velocity, now, std::min(1.f, dt * 10));
    }
    // Must come after the movement above, so the next frame measures just its own travel.
    prevPosition_ = content->anchoredPosition();
}

}  // namespace core::ui
