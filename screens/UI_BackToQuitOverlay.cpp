/*
 * Show arms a countdown that update runs down to Hide, with state telling the other methods
 * whether the prompt is up. Calling Show again restarts the full time.
 */
#include "screens/UI_BackToQuitOverlay.h"

#include "core/anim/Tween.h"
#include "ui/UIHelper.h"

void UI_BackToQuitOverlay::awake() { state = 0; }

void UI_BackToQuitOverlay::start() {
    UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
}

void UI_BackToQuitOverlay::Show() {
    auto& o = gameObject();
    o.setActive(true);
    state = 1;
    timer = kShowSeconds;
    // A little pop, so the prompt is noticed.
    core::killTweens(o);
    // Resetting the scale makes a repeated Show pop from the same size.
    o.setLocalScale(0.85f);
    core::tweenScale(o, 1.f, 0.18f).setEase(core::Ease::OutBack);
}

void UI_BackToQuitOverlay::Hide() {
    state = 0;
    gameObject().setActive(false);
}

void UI_BackToQuitOverlay::ButtonPressed(core::GameObject*) {
    if (state == 1) Hide();
}

void UI_BackToQuitOverlay::update(float dt) {
    if (state != 1) return;
    timer -= dt;
    if (timer <= 0) Hide();
}
