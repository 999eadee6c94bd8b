#pragma once
// Ease: the named ease curves of tweens. Each maps a tween's linear progress
// 0..1 to the eased progress (which may leave 0..1 for Back and Elastic).
// The maths come from tweeny's easing functions.
#include <optional>
#include <string_view>

namespace core {

enum class Ease {
    Default,  // the tween facility's default: OutQuad
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t (clamped to 0..1 first).
float evaluateEase(Ease ease, float t);

// "InOutBack" -> Ease::InOutBack, for clips and tweens authored in data.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace core
