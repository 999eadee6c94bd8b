#pragma once
// Card_BingoLinePopup: the "bingo" banner that pops over a card for each
// bingo scored on it. It plays its clip and reports itself complete when
// the first clip's length has passed; with remainOn it holds its pose.
//
// Spawned by its card from one of the card's popup templates as a child of
// the card; the card destroys it once it is complete.
#include "core/Component.h"
#include "core/anim/Animation.h"

class Card_BingoLinePopup : public core::Component {
public:
    core::Animation* anim = nullptr;  // set by the template
    float timer = 0.f;
    bool remainOn = false;
    bool isComplete = false;
    core::AnimationState* animState = nullptr;

    // Time at which a popup that remains on holds its pose.
    static constexpr float kHoldTime = 2.4f;

    void InitFromController(int lineType, bool _remainOn);
    void update(float dt) override;
};
