/*
 * Turns pointer presses and the interactable state into a tint on the target graphic. Pointer
 * events only set pressed_; update() then picks the wanted colour and moves the graphic's tint
 * towards it. Interactability is asked afresh each time, so a control disabled mid-press shows its
 * disabled colour.
 */
#include "core/ui/Selectable.h"

#include "core/GameObject.h"
#include "core/Time.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Graphic.h"

namespace core::ui {

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::effectOn(gameObject()).interactable;
}

Graphic* Selectable::target() const { return targetGraphic ? targetGraphic : gameObject().getComponent<Graphic>(); }

void Selectable::onPointerDown(PointerEventData&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::onDisable() {
    pressed_ = false;
    if (Graphic* g = target(); g && transition == Transition::ColorTint) g->tint = targetTint();
}

Color Selectable::targetTint() const {
    const Color c = !isInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    return {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
            c.a * colors.colorMultiplier};
}

void Selectable::update(float) {
    Graphic* g = target();
    if (!g || transition != Transition::ColorTint) return;
    const Color want = targetTint();
    const float dt = time().unscaledDeltaTime;
    if (!tintStarted_ || colors.fadeDuration <= 0) {
        g->tint = want;  // the first frame shows the right look at once
        tintStarted_ = true;
        return;
    }
    // Each step covers a share of the remaining gap: 0.02 s of a 0.1 s fade closes 20% of it, so
    // the tint slows down as it nears the goal and needs the snap below.
    g->tint = Color::lerp(g->tint, want, clamp01(dt / colors.fadeDuration));
    // Close enough: snap, so the tint settles exactly.
    const Color d{want.r - g->tint.r, want.g - g->tint.g, want.b - g->tint.b, want.a - g->tint.a};
    if (std::fabs(d.r) + std::fabs(d.g) + std::fabs(d.b) + std::fabs(d.a) < 0.004f) g->tint = want;
}

}  // namespace core::ui
