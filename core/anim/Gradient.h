#pragma once
// Gradient: a colour ramp over 0..1 as a value type, with separate colour and
// alpha keys (so a fade can be authored apart from the hue change). Used for
// particle colour over life, tint animators and gradient meshes.
#include <vector>

#include "core/Math.h"

namespace core {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    // Blend: linear between keys. Fixed: each key's value holds from the key
    // before it up to and including the key's own time (no blending).
    enum class Mode { Blend, Fixed };

    Gradient() = default;  // white, opaque
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode mode = Mode::Blend);
    // A two-stop ramp from `a` to `b` (alpha included).
    static Gradient twoColor(Color a, Color b);

    Color evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    void setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    Mode mode = Mode::Blend;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace core
