#pragma once
// PowerupHolderSegment: one coloured segment of the powerup meter's dial.
// It fades in when lit and out when emptied, on the frame clock.
// A component on a segment object of the meter; the meter holds a pointer.
#include <cstdint>

#include "core/Component.h"
#include "core/Renderer.h"

class PowerupHolderSegment : public core::Component {
public:
    core::SpriteRenderer* sr = nullptr;  // set by the template
    int32_t state = 1;                   // 0 empty (fading out), 1 lit (fading in)
    float alpha = 0.f;
    float speed = 3.f;                   // alpha per second

    void InitFromController(int i);
    void SetEmpty();
    void SetFull();
    void StartFade() { state = 1; }
    void update(float dt) override;
};
