#pragma once
// RoundLayoutSlot: where a piece of the round's screen sits in the two-card
// and in the four-card layout (the rack, the meter, the tally cards, ...).
// The round decides the layout when it sets itself up, after the scenes are
// built, so each slot follows the round controller's card count.
//
// A component of the placed object; plain values, owns nothing.
#include "core/Component.h"
#include "core/Math.h"

class RoundLayoutSlot : public core::Component {
public:
    core::Vec2 positions[2]{};  // two cards, four cards
    float scales[2] = {1.f, 1.f};

    // Puts a slot on `go`: its place and scale with two cards and with four.
    static RoundLayoutSlot& AddSlot(core::GameObject& go, core::Vec2 two, core::Vec2 four, float scaleTwo = 1.f,
                                    float scaleFour = 1.f);

    void Apply(int numCardsIndex);
    void start() override;
    void update(float dt) override;

private:
    int applied_ = -1;
};
