#pragma once
// WaveMove: sways its object on two sine waves, one across and one up and
// down, each at its own speed: local position = (sin(curX) * xAmount,
// sin(curY) * yAmount). It owns its local position, so it goes on an object
// whose parent holds the place (a holder at the spot, the swaying art below).
//
// Ownership: a component; it writes its own object's local position.
#include "core/Component.h"
#include "core/Math.h"

class WaveMove : public core::Component {
public:
    float speedX = 1, speedY = 1;    // radians per second
    float xAmount = 0, yAmount = 0;  // design pixels
    float curX = 0, curY = 0;        // run time, the waves' phases

    core::Vec2 Offset() const;
    void update(float dt) override;
};
