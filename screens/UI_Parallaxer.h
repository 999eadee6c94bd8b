#pragma once
// UI_Parallaxer: makes a layer follow another object at a fraction of its
// movement (clouds that drift past slower than the map under them). Each
// frame, on each enabled axis, it sits at its own start plus `scaler` times
// how far the other object has moved from its start; a disabled axis keeps
// whatever coordinate it has.
//
// Ownership: a component of the layer; otherObject is borrowed from the
// same scene.
#include "core/Component.h"
#include "core/Math.h"

class UI_Parallaxer : public core::Component {
public:
    bool xAxis = false;
    bool yAxis = true;
    float scaler = 0.5f;
    core::GameObject* otherObject = nullptr;

    core::Vec2 startPos;
    core::Vec2 otherStartPos;

    void start() override;
    void update(float dt) override;
};
