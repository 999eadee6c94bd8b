#pragma once
// SpriteEdgeAligner: pins a world object to edges of the screen before its
// first frame — right or left, bottom or top, each axis only when asked —
// whatever the camera shows. Without a main camera it leaves the object be.
//
// Ownership: a component; it moves its own object once.
#include "core/Component.h"

class SpriteEdgeAligner : public core::Component {
public:
    bool left = false, top = false, right = false, bottom = false;

    void start() override;
};
