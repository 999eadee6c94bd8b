/*
 * Counts an effect down from its longest burst, then destroys or deactivates the object. start()
 * measures and arms the countdown; onEnable() rearms a finished pooled effect from the stored
 * lifetime.
 */
#include "audio_anim/ParticleSystemAutoDestroy.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/gfx/ParticleBurst.h"

float ParticleSystemAutoDestroy::Lifetime() const {
    // Starting at 1 sets the minimum: 0.3 + 0.4 still gives 1, while 2 + 1.5 gives 3.5.
    float longest = 1;
    for (const auto* burst : gameObject().getComponentsInChildren<core::ParticleBurst>(true))
        longest = std::max(longest, burst->duration + burst->lifetime.y);
    return longest;
}

void ParticleSystemAutoDestroy::start() {
    lifetime = Lifetime();
    removeTimer = lifetime;
    state = 1;
}

void ParticleSystemAutoDestroy::onEnable() {
    // A pooled effect taken out again runs down afresh.
    if (mode == Mode::Pooled && startedInternal() && state == 0) {
        removeTimer = lifetime;
        state = 1;
    }
}

void ParticleSystemAutoDestroy::update(float dt) {
    if (state != 1) return;
    removeTimer -= dt;
    if (removeTimer > 0) return;
    // Cleared before deactivation, because onEnable() rearms only when state is 0.
    state = 0;
    if (mode == Mode::Normal) {
        gameObject().destroy();
    } else {
        gameObject().setActive(false);
        core::logError("remove pooled");
    }
}
