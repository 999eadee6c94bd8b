/*
 * Eases the card holder sideways towards one of two x positions, which a tap swaps. Each frame
 * also matches the button and its tap area to whether the card layout is showing.
 */
#include "round/MultiCardScrollController.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/ui/Clickable.h"

void MultiCardScrollController::SetPos(int32_t pos) {
    positionIndex = pos;
    if (arrowSprite) arrowSprite->gameObject().setLocalScale({1.f, pos == 0 ? -1.f : 1.f});
}

void MultiCardScrollController::start() {
    SetPos(0);
    if (helpInfoGO) helpInfoGO->setActive(true);
    helpInfoTimer = 10.f;
    if (auto* tap = gameObject().getComponent<core::ui::Clickable>()) tap->onClick.addListener([this] { Toggle(); });
}

void MultiCardScrollController::update(float dt) {
    helpInfoTimer -= dt;
    if (helpInfoTimer < 0.f) {
        if (helpInfoGO) helpInfoGO->setActive(false);
        // Pushed far ahead so the hint is not switched off again every frame.
        helpInfoTimer = 999999.f;
    }
    const bool layoutShown = cardHolderGO && cardHolderGO->activeInHierarchy();
    if (buttonGO && buttonGO->activeSelf() != layoutShown) buttonGO->setActive(layoutShown);
    if (auto* tap = gameObject().getComponent<core::ui::Clickable>(); tap && tap->enabled() != layoutShown)
        tap->setEnabled(layoutShown);
    // The hint breathes so the eye finds the button.
    if (helpInfoGO && helpInfoGO->activeSelf())
        helpInfoGO->setLocalScale(1.f + 0.08f * std::sin(helpInfoTimer * 6.f));
    if (!cardHolderGO) return;
    core::Vec2 p = cardHolderGO->localPosition();
    const float target = yPositions[positionIndex == 1 ? 1 : 0];
    // Covers a share of the remaining gap: a 0.02 s frame closes 20% of it, so the slide slows as
    // it arrives.
    p.x += dt * (target - p.x) * 10.f;
    cardHolderGO->setLocalPosition(p);
}
