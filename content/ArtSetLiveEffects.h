#pragma once
// ArtSetLiveEffects: the animated templates the art set's live scenes name
// ("Live/Lake": clouds drifting over the sky and glints of light sliding
// over the water of the lake scene), and the two small motions they are made
// of. A template is built in the picture's pixels around its centre and
// drawn by the scene's live rig over the picture, every frame.
//
// Ownership: templates are handed to the rig, which owns them.
#include "core/Component.h"
#include "core/Math.h"

namespace core {
class SpriteRenderer;
}

namespace ArtSetLiveEffects {

inline constexpr const char* kLake = "Lake";

// Registers every template above with WqArtManager.
void RegisterAll();

// Moves its object at a steady speed and wraps it from one side of the
// picture to the other, so a drifting cloud comes back in from the left.
class LiveDrift : public core::Component {
public:
    core::Vec2 velocity{};      // pixels per second
    float minX = 0, maxX = 0;   // wraps when it passes maxX (or minX going left)
    void update(float dt) override;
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

}  // namespace ArtSetLiveEffects
