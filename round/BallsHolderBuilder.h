#pragma once
// The ball caller's objects: the ball template (tinted body, number disc
// with the column letter and the number) and the rack — the spot where a
// new ball appears and the tray of the five older balls beside it.
#include <memory>

#include "core/GameObject.h"
#include "round/BingoBallsHolder.h"

std::unique_ptr<core::GameObject> BuildBingoBall();

// How big the rack's balls are and how far apart, in the holder's units.
struct BallsHolderLook {
    float newBallScale = 1.3f;     // the newest call, at the marker
    float railBallScale = 0.8f;    // the five older calls on the tray
    float firstSlotOffset = 210.f; // marker to the first tray slot
    float slotPitch = 140.f;       // between tray slots
};

// The rack laid out along x from `position` (the new ball's spot).
BingoBallsHolder& BuildBallsHolder(core::GameObject& parent, core::Vec2 position, const BallsHolderLook& look = {});
