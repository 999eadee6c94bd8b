/*
 * Samples a colour ramp whose colour and alpha keys are sorted and evaluated independently, then
 * joined into one colour. A missing list falls back to white or to full opacity.
 */
#include "core/anim/Gradient.h"

#include <algorithm>

namespace core {
namespace {

// Finds the keys around t and the blend between them; works for both key kinds.
template <class Key, class Get, class Mix>
auto sampleKeys(const std::vector<Key>& keys, float t, Gradient::Mode mode, Get get, Mix mix) {
    // Needs at least one key, which evaluate checks. Times outside the keys hold the nearest end
    // value.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto hi = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    const Key& k1 = *hi;
    if (mode == Gradient::Mode::Fixed || hi == keys.begin()) return get(k1);
    const Key& k0 = *(hi - 1);
    const float span = k1.time - k0.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
    const float f = span > 0 ? (t - k0.time) / span : 1.f;
    return mix(get(k0), get(k1), f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode m) : mode(m) {
    setKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::twoColor(Color a, Color b) {
    return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

void Gradient::setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    // Sampling relies on ascending times. The stable sort keeps keys of equal time in the given
    // order, so two keys at 0.5 make a hard step from the first to the second.
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float t) const {
    t = clamp01(t);
    Color c = Color::white();
    if (!colors_.empty())
        c = sampleKeys(colors_, t, mode, [](const GradientColorKey& k) { return k.color; }, &Color::lerp);
    c.a = alphas_.empty() ? 1.f
                          : sampleKeys(alphas_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; }, &lerpf);
    return c;
}

}  // namespace core
