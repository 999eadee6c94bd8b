#pragma once
// The ball caller's objects: the ball template (tinted body, number disc
// with the column letter and the number) and the rack — the spot where a
// new ball appears and the tray of the five older balls beside it.
#include <memory>

#include "core/GameObject.h"
#include "round/BingoBallsHolder.h"

std::unique_ptr<core::GameObject> BuildBingoBall();

// The rack laid out along x from `position` (the new ball's spot); `scale`
// scales the tray, the slot distance and the balls together.
BingoBallsHolder& BuildBallsHolder(core::GameObject& parent, core::Vec2 position, float scale);
