#pragma once
// MultiCardScrollController: slides a card layout that is wider than the
// screen between its two halves when the player taps the scroller, with a
// hint shown for the first ten seconds of the scene. The button shows only
// while its card layout does (a two-card round has nothing to slide).
//
// A component of the round scene; the arrow, the hint, the button and the
// holder it moves are borrowed from the same scene.
#include <cstdint>

#include "core/Component.h"
#include "core/Renderer.h"

class MultiCardScrollController : public core::Component {
public:
    core::SpriteRenderer* arrowSprite = nullptr;
    core::GameObject* cardHolderGO = nullptr;
    float yPositions[2] = {0.f, 0.f};  // the holder's target local x for positions 0 and 1
    core::GameObject* helpInfoGO = nullptr;
    core::GameObject* buttonGO = nullptr;  // what the player sees and taps; hidden with the card layout

    float helpInfoTimer = 0.f;
    int32_t positionIndex = 0;

    void SetPos(int32_t pos);
    void Toggle() { SetPos(1 - positionIndex); }

    void start() override;
    void update(float dt) override;
};
