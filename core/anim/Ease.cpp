/*
 * Turns linear tween progress into eased progress through one table that pairs each ease with its
 * name and a curve function from tweeny. Evaluation and naming use the enum value as a row index,
 * while lookup by name scans the rows and returns the ease stored there. The end values are
 * settled before the table is consulted, so the curves handle only what lies between.
 */
#include "core/anim/Ease.h"

// tweeny's header uses fixed-width integer types without including them.
#include <cstdint>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <array>

namespace core {
namespace {

using E = tweeny::easing;

// A template because tweeny gives each easing its own type. Running from 0 to 1 makes the result a
// plain progress fraction that callers can scale to their own range.
template <class Curve>
float run(const Curve& c, float t) {
    return c.run(t, 0.f, 1.f);
}

// The position of a row matters as much as its ease field: a misplaced row would evaluate under
// the wrong enum value, yet still be found correctly by name.
struct EaseEntry {
    Ease ease;
    std::string_view name;
    // A plain function pointer is enough because the table's lambdas capture nothing.
    float (*fn)(float);
};

// One row per ease, in enum order.
const std::array<EaseEntry, 32> kEases = {{
    {Ease::Default, "Default", [](float t) { return run(E::quadraticOut, t); }},
    {Ease::Linear, "Linear", [](float t) { return run(E::linear, t); }},
    {Ease::InQuad, "InQuad", [](float t) { return run(E::quadraticIn, t); }},
    {Ease::OutQuad, "OutQuad", [](float t) { return run(E::quadraticOut, t); }},
    {Ease::InOutQuad, "InOutQuad", [](float t) { return run(E::quadraticInOut, t); }},
    {Ease::InCubic, "InCubic", [](float t) { return run(E::cubicIn, t); }},
    {Ease::OutCubic, "OutCubic", [](float t) { return run(E::cubicOut, t); }},
    {Ease::InOutCubic, "InOutCubic", [](float t) { return run(E::cubicInOut, t); }},
    {Ease::InQuart, "InQuart", [](float t) { return run(E::quarticIn, t); }},
    {Ease::OutQuart, "OutQuart", [](float t) { return run(E::quarticOut, t); }},
    {Ease::InOutQuart, "InOutQuart", [](float t) { return run(E::quarticInOut, t); }},
    {Ease::InQuint, "InQuint", [](float t) { return run(E::quinticIn, t); }},
    {Ease::OutQuint, "OutQuint", [](float t) { return run(E::quinticOut, t); }},
    {Ease::InOutQuint, "InOutQuint", [](float t) { return run(E::quinticInOut, t); }},
    {Ease::InSine, "InSine", [](float t) { return run(E::sinusoidalIn, t); }},
    {Ease::OutSine, "OutSine", [](float t) { return run(E::sinusoidalOut, t); }},
    {Ease::InOutSine, "InOutSine", [](float t) { return run(E::sinusoidalInOut, t); }},
    {Ease::InExpo, "InExpo", [](float t) { return t <= 0 ? 0.f : run(E::exponentialIn, t); }},
    {Ease::OutExpo, "OutExpo", [](float t) { return t >= 1 ? 1.f : run(E::exponentialOut, t); }},
    {Ease::InOutExpo, "InOutExpo",
     [](float t) { return t <= 0 ? 0.f : t >= 1 ? 1.f : run(E::exponentialInOut, t); }},
    {Ease::InCirc, "InCirc", [](float t) { return run(E::circularIn, t); }},
    {Ease::OutCirc, "OutCirc", [](float t) { return run(E::circularOut, t); }},
    {Ease::InOutCirc, "InOutCirc", [](float t) { return run(E::circularInOut, t); }},
    {Ease::InBack, "InBack", [](float t) { return run(E::backIn, t); }},
    {Ease::OutBack, "OutBack", [](float t) { return run(E::backOut, t); }},
    {Ease::InOutBack, "InOutBack", [](float t) { return run(E::backInOut, t); }},
    {Ease::InElastic, "InElastic", [](float t) { return run(E::elasticIn, t); }},
    {Ease::OutElastic, "OutElastic", [](float t) { return run(E::elasticOut, t); }},
    {Ease::InOutElastic, "InOutElastic", [](float t) { return run(E::elasticInOut, t); }},
    {Ease::InBounce, "InBounce", [](float t) { return run(E::bounceIn, t); }},
    {Ease::OutBounce, "OutBounce", [](float t) { return run(E::bounceOut, t); }},
    {Ease::InOutBounce, "InOutBounce", [](float t) { return run(E::bounceInOut, t); }},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Progress of 1.3 becomes 1 here and returns exactly 1 below, without running a curve.
    t = std::clamp(t, 0.f, 1.f);
    // Exact ends whatever the curve's float rounding: a finished tween lands on its target.
    if (t >= 1.f) return 1.f;
    if (t <= 0.f) return 0.f;
    // Ease::Linear has the value 1 and so picks row 1. The index is unchecked, so the argument
    // must be a declared enumerator.
    return kEases[static_cast<size_t>(ease)].fn(t);
}

// The match is exact and case-sensitive: "inoutback" yields nullopt. "Default" is accepted and
// stays Ease::Default.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& e : kEases)
        if (e.name == name) return e.ease;
    return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view easeName(Ease ease) { return kEases[static_cast<size_t>(ease)].name; }

}  // namespace core
