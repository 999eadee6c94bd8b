#pragma once
// AnimationCurve: a keyframed float curve, the value type behind authored
// scale pulses, fades and clip animation.
//
// Between two keys the curve is a cubic Hermite segment built from the left
// key's out-tangent and the right key's in-tangent (slopes in value per
// second); an infinite tangent holds the left key's value (a step). Before
// the first and after the last key the pre/post wrap modes apply.
#include <cstddef>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace core {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// How a curve (or a clip) continues outside its key range.
enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Curves from (time, value) points with the tangents made for them.
    static AnimationCurve linear(std::initializer_list<std::pair<float, float>> points);
    static AnimationCurve smooth(std::initializer_list<std::pair<float, float>> points);
    static AnimationCurve steps(std::initializer_list<std::pair<float, float>> points);
    static AnimationCurve constant(float value);
    // v0 at t0 to v1 at t1 with flat tangents (slow start and end).
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    // Keeps keys sorted by time; a key at an existing time replaces it.
    int addKey(Keyframe key);
    void removeKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }

    // Tangent helpers, applied to existing keys.
    void setLinearTangents();           // straight lines between keys
    void setSmoothTangents();           // slope through the neighbours, flat at the ends
    void setStepTangents();             // hold each key until the next

    float evaluate(float t) const;
    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    static constexpr float kStep = std::numeric_limits<float>::infinity();

private:
    float evaluateInside(float t) const;
    std::vector<Keyframe> keys_;
};

}  // namespace core
