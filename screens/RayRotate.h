#pragma once
// RayRotate: turns a decoration (the sunburst behind the wheel, the glow
// behind a prize) steadily about the axis facing the viewer.
// A component of the turning object; `spinSpeed` in degrees per second.
#include "core/Component.h"

class RayRotate : public core::Component {
public:
    float spinSpeed = 100.f;

    void update(float dt) override;
};
