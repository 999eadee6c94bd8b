#pragma once
// DaubBurst: the little star burst where a dauber mark lands. Its sparkles
// fly outwards, grow and fade, then the burst removes itself.
// Spawned by a cell from the round's keyParticleSystem template as a scene
// root; it destroys its own object when done.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Renderer.h"

class DaubBurst : public core::Component {
public:
    float lifeTime = 0.45f;
    float spread = 90.f;  // design pixels the sparkles travel
    std::vector<core::SpriteRenderer*> sparkles;

    void update(float dt) override;

private:
    float age_ = 0.f;
};

// The burst template: six gold sparkles around a soft flash.
std::unique_ptr<core::GameObject> BuildDaubBurst();
