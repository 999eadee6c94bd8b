/*
 * Stores keyframes in time order and computes the curve's value at any time. Sorting happens in
 * the constructor and addKey keeps it, which the binary searches and the start and end times rely
 * on. The tangent helpers overwrite the slopes of the keys present at the time, so keys added
 * later need their own. evaluate() first brings the time into the key range by the wrap mode, then
 * evaluateInside() blends the two keys around it.
 */
#include "core/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// The zero tangents are placeholders; each caller sets the real ones next.
std::vector<Keyframe> fromPoints(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (auto [t, v] : points) keys.push_back({t, v, 0, 0});
    return keys;
}

// Maps t outside [start, end] back into it.
float wrapTime(float t, float start, float end, CurveWrap mode) {
    const float len = end - start;
    if (len <= 0 || mode == CurveWrap::Clamp) return std::clamp(t, start, end);
    // fmod keeps the sign of its first argument, so times before the start need one length added.
    // On [0, 2] a looping -0.5 becomes 1.5.
    float local = std::fmod(t - start, len);
    if (local < 0) local += len;
    if (mode == CurveWrap::Loop) return start + local;
    // Ping-pong: even passes forward, odd passes backward.
    const float pass = std::floor((t - start) / len);
    // On [0, 2] a time of 2.5 is in pass 1 with local 0.5 and maps to 1.5. For -0.5 floor gives
    // pass -1, whose remainder is -1, hence the test against 0 and not 1.
    const bool backward = static_cast<long long>(pass) % 2 != 0;
    return backward ? end - local : start + local;
}

}  // namespace

// Keys with equal times are all kept, in the given order, which makes a sudden jump possible;
// addKey replaces instead.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve c(fromPoints(points));
    c.setLinearTangents();
    return c;
}

AnimationCurve AnimationCurve::smooth(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve c(fromPoints(points));
    c.setSmoothTangents();
    return c;
}

AnimationCurve AnimationCurve::steps(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve c(fromPoints(points));
    c.setStepTangents();
    return c;
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Returns the key's index after insertion. Neighbours keep their tangents.
int AnimationCurve::addKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

// An index out of range is ignored.
void AnimationCurve::removeKey(int index) {
    if (index >= 0 && index < static_cast<int>(keys_.size())) keys_.erase(keys_.begin() + index);
}

// Points (0, 0) and (0.2, 1) give a slope of 5 on both sides of the segment. The outer tangents
// copy their key's other side.
void AnimationCurve::setLinearTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const float dt = keys_[i + 1].time - keys_[i].time;
        const float slope = dt > 0 ? (keys_[i + 1].value - keys_[i].value) / dt : 0.f;
        keys_[i].outTangent = slope;
        keys_[i + 1].inTangent = slope;
    }
    if (n > 0) {
        keys_.front().inTangent = n > 1 ? keys_.front().outTangent : 0.f;
        keys_.back().outTangent = n > 1 ? keys_.back().inTangent : 0.f;
    }
}

// With keys (0, 0), (0.3, 1.1) and (0.5, 1) the middle slope is (1 - 0) / 0.5 = 2.
void AnimationCurve::setSmoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            const float dt = keys_[i + 1].time - keys_[i - 1].time;
            slope = dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0.f;
        }
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

void AnimationCurve::setStepTangents() {
    for (auto& k : keys_) k.inTangent = k.outTangent = kStep;
}

float AnimationCurve::evaluateInside(float t) const {
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The early returns leave t strictly between the first and last key, so `hi` is neither begin
    // nor end and `hi - 1` exists.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Must come before the blend, where an infinite slope would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second, so dt scales them to the segment. From 0 to 1 with flat tangents, s =
    // 0.25 gives 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    // A time exactly on the last key is not wrapped, so even a looping curve shows its last value
    // there.
    const float start = keys_.front().time, end = keys_.back().time;
    if (t < start) t = wrapTime(t, start, end, preWrap);
    else if (t > end) t = wrapTime(t, start, end, postWrap);
    return evaluateInside(t);
}

}  // namespace core
