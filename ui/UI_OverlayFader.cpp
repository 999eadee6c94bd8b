/*
 * Moves the overlay to its local origin, then a coroutine raises the opacity from 0 to 1.
 */
#include "ui/UI_OverlayFader.h"

#include <algorithm>

#include "core/GameObject.h"

void UI_OverlayFader::FadeIn() {
    // Without a canvas group the object is not moved either.
    if (!canvasGroup) return;
    gameObject().setLocalPosition({0, 0});
    startTask(FadeCR());
}

core::Task UI_OverlayFader::FadeCR() {
    alpha = 0;
    for (;;) {
        alpha = std::min(1.f, alpha + fadeSpeed);
        if (canvasGroup) canvasGroup->alpha = alpha;
        if (alpha >= 1 || fadeSpeed <= 0) co_return;  // a speed of 0 would never finish
        co_await core::endOfFrame();
    }
}
