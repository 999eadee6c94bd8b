/*
 * Advances each gradient's phase by the frame time and writes the sampled colour into a private
 * material copy made in start(). Without that copy the colours are still computed but not written.
 */
#include "audio_anim/GradientShaderAnimator.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/gfx/Material.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/Graphic.h"

void GradientShaderGradientAnim::Step(float dt) {
    // A negative speed wraps too: -0.25 less its floor of -1 gives 0.75.
    timer += speed * dt;
    // Kept in [0, 1) whichever way it runs.
    timer -= std::floor(timer);
    // For an offset in [0, 1) one subtraction is enough: 0.7 + 0.5 = 1.2 becomes 0.2.
    float t = timer + offset;
    if (t >= 1) t -= 1;
    currentColor = gradient.evaluate(t);
}

void GradientShaderAnimator::start() {
    if (image) {
        auto* drawer = image->gameObject().getComponent<core::UiMaterial>();
        if (drawer && drawer->material) {
            newMaterial = std::make_shared<core::Material>(*drawer->material);
            drawer->material = newMaterial;
        }
    }
    for (auto& a : anims) a.currentColor = a.gradient.evaluate(a.offset);
}

void GradientShaderAnimator::update(float dt) {
    for (size_t i = 0; i < anims.size(); ++i) {
        anims[i].Step(dt);
        if (newMaterial && i < colorNames.size()) newMaterial->setColor(colorNames[i], anims[i].currentColor);
    }
}
