#pragma once
// ParticleSystemAutoDestroy: tidies away a particle effect once it is done.
// Before its first frame it takes the longest time any burst on the object
// or below it keeps particles on screen (at least one second); when that has
// passed the object is destroyed (Normal) or switched off for reuse
// (Pooled; switched on again it runs down afresh).
//
// Ownership: a component of the effect's object; plain values only.
#include "core/Component.h"

class ParticleSystemAutoDestroy : public core::Component {
public:
    enum class Mode { Normal = 0, Pooled = 1 };
    Mode mode = Mode::Normal;

    // run time
    float removeTimer = 0;
    int state = 0;  // 1 while running down
    float lifetime = 1;

    // max(1, duration + longest start lifetime) over the bursts of the subtree.
    float Lifetime() const;

    void start() override;
    void onEnable() override;
    void update(float dt) override;
};
