#pragma once
// ArtSetLiveEffects: the animated templates the art set's live scenes name,
// and the small motions they are made of:
//   "Live/Lake"       clouds drifting over the sky, glints sliding on the lake
//   "Live/Lighthouse" the lamp's beam sweeping round with a flash as it faces
//                     us, gulls gliding, light glittering on the cove
//   "Live/Balloons"   the three balloons (cut out of the picture) swaying on
//                     the breeze, each at its own pace
//   "Live/Aurora"     the aurora's curtains swaying and breathing, stars
//                     twinkling, now and then a shooting star, the igloo's
//                     warm door light
// A template is built in the picture's pixels around its centre and drawn
// by the scene's live rig over the picture, every frame.
//
// Ownership: templates are handed to the rig, which owns them.
#include <memory>
#include <random>
#include <string>

#include "core/Component.h"
#include "core/Math.h"

namespace core {
class GameObject;
class SpriteRenderer;
class Texture;
}

namespace ArtSetLiveEffects {

inline constexpr const char* kLake = "Lake";
inline constexpr const char* kLighthouse = "Lighthouse";
inline constexpr const char* kBalloons = "Balloons";
inline constexpr const char* kAurora = "Aurora";

// Registers every template above with WqArtManager.
void RegisterAll();
// One template built for `picture`; nullptr for a name not above.
std::unique_ptr<core::GameObject> Build(const std::string& name, const core::Texture& picture);

// Moves its object at a steady speed and wraps it from one side of the
// picture to the other, so a drifting cloud comes back in from the left.
// Optionally it also sways around its path: `sway` pixels on each axis,
// once round every `swayPeriod` seconds, starting at `swayPhase` (0 ... 1).
class LiveDrift : public core::Component {
public:
    core::Vec2 velocity{};      // pixels per second
    float minX = 0, maxX = 0;   // wraps when it passes maxX (or minX going left)
    core::Vec2 sway{};
    float swayPeriod = 0, swayPhase = 0;
    void update(float dt) override;

private:
    bool started_ = false;
    core::Vec2 path_{};  // where the object would be without the sway
    float time_ = 0;
};

// Breathes its sprite's opacity between two values (a glint catching the light).
class LivePulse : public core::Component {
public:
    core::SpriteRenderer* sprite = nullptr;
    float period = 2.f, phase = 0, minAlpha = 0, maxAlpha = 1;
    void update(float dt) override;

private:
    float time_ = 0;
};

// A lighthouse's beam seen from the side: the beam turns round the tower
// once every `period` seconds, so on screen it stretches out to one side,
// shrinks to nothing, stretches out to the other (its object's x scale is
// the cosine of the turn). The lamp flashes brightly in the moment the beam
// faces the viewer and stays faint while it points away.
class LiveSweep : public core::Component {
public:
    core::SpriteRenderer* beam = nullptr;
    core::SpriteRenderer* flash = nullptr;
    float period = 8.f;
    float beamAlpha = 0.8f;
    float flashMin = 0.25f, flashMax = 1.f;
    void update(float dt) override;
    float turn() const { return turn_; }  // 0 ... 1, a quarter is facing the viewer

private:
    float turn_ = 0;
};

// A shooting star: hidden, then every few seconds (a pause drawn from
// minGap ... maxGap with its own generator) it crosses from `from` to `to`
// in `duration` seconds, fading in and out, turned along its path.
class LiveShootingStar : public core::Component {
public:
    core::SpriteRenderer* sprite = nullptr;
    core::Vec2 from{}, to{};
    float duration = 0.8f, minGap = 4.f, maxGap = 9.f;
    unsigned seed = 1;
    void start() override;
    void update(float dt) override;
    bool flying() const { return flight_ >= 0; }

private:
    float Gap();
    std::minstd_rand rng_;
    float wait_ = 0;
    float flight_ = -1;  // seconds into the crossing, or -1 between two
};

}  // namespace ArtSetLiveEffects
