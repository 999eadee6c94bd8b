/*
 * Follows the round controller's card count by asking for it every frame, and moves the object
 * only when the layout changes.
 */
#include "round/RoundLayoutSlot.h"

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"
#include "round/LevelController_Bingo.h"

RoundLayoutSlot& RoundLayoutSlot::AddSlot(core::GameObject& go, core::Vec2 two, core::Vec2 four, float scaleTwo,
                                          float scaleFour) {
    auto& slot = go.addComponent<RoundLayoutSlot>();
    slot.positions[0] = two;
    slot.positions[1] = four;
    slot.scales[0] = scaleTwo;
    slot.scales[1] = scaleFour;
    return slot;
}

void RoundLayoutSlot::Apply(int numCardsIndex) {
    // Any index but 1 means the two-card layout, so the arrays are never read out of range.
    const int i = numCardsIndex == 1 ? 1 : 0;
    // applied_ starts at -1, so the first call places the object; afterwards a position set
    // elsewhere stays until the layout changes.
    if (i == applied_) return;
    applied_ = i;
    if (auto* rect = gameObject().getComponent<core::ui::RectTransform>()) rect->setAnchoredPosition(positions[i]);
    else gameObject().setLocalPosition(positions[i]);
    gameObject().setLocalScale(scales[i]);
}

void RoundLayoutSlot::start() { update(0.f); }

void RoundLayoutSlot::update(float) {
    if (const LevelController_Bingo* round = LevelController_Bingo::Inst()) Apply(round->numCardsIndex);
}
