/*
 * Builds a burst of six stars and drives it from its age alone, until it destroys its own object.
 */
#include "round/DaubBurst.h"

#include <cmath>

#include "round/RoundArt.h"

void DaubBurst::update(float dt) {
    age_ += dt;
    const float t = core::clamp01(age_ / lifeTime);
    // Halfway through the life, t = 0.5 gives 0.75, so three quarters of the way is already
    // covered.
    const float out = 1.f - (1.f - t) * (1.f - t);  // fast start, soft end
    constexpr float kTau = 6.2831853f;
    for (size_t i = 0; i < sparkles.size(); ++i) {
        // Spreads the sparkles evenly round a full turn; with six, index 1 flies out at 60
        // degrees.
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sparkles.size());
        core::GameObject& go = sparkles[i]->gameObject();
        go.setLocalPosition({std::cos(a) * spread * out, std::sin(a) * spread * out});
        go.setLocalScale(0.6f + 0.6f * out);
        sparkles[i]->color.a = 1.f - t;
    }
    if (age_ >= lifeTime) gameObject().destroy();
}

std::unique_ptr<core::GameObject> BuildDaubBurst() {
    auto root = std::make_unique<core::GameObject>("keyParticleSystem");
    auto& burst = root->addComponent<DaubBurst>();
    for (int i = 0; i < 6; ++i) {
        auto& sr = RoundArt::AddSprite(*root, "sparkle", "sprites/ui/star.svg", {34, 34}, 30, 2.f);
        sr.color = core::Color::hex(0xFFE49E);
        burst.sparkles.push_back(&sr);
    }
    return root;
}
