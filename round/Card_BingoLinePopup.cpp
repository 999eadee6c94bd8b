/*
 * Runs a banner from InitFromController, which starts the clip and loads the timer, to the update
 * that sets isComplete or, with remainOn, keeps pulling the clip back to kHoldTime.
 */
#include "round/Card_BingoLinePopup.h"

#include "core/GameObject.h"
#include "util/ZvUtils.h"

void Card_BingoLinePopup::InitFromController(int /*lineType*/, bool _remainOn) {
    remainOn = _remainOn;
    gameObject().setActive(true);
    animState = nullptr;
    timer = 0.f;
    if (anim) {
        anim->play();
        const auto* first = ZvUtils::GetAnimStateByIndex(anim->states(), 0);
        animState = first ? first->get() : nullptr;
        // Pose the first frame now, so the banner never shows at its template pose.
        anim->sample();
    }
    // With no state the timer stays 0, so the next update completes a popup that does not remain
    // on.
    if (animState) timer = animState->length();
    isComplete = false;
}

void Card_BingoLinePopup::update(float dt) {
    if (!remainOn) {
        timer -= dt;
        if (timer <= 0.f) isComplete = true;
        return;
    }
    if (animState && animState->time() > kHoldTime) animState->setTime(kHoldTime);
}
