#pragma once
// The powerup meter's objects: the dial with its seven segments, the centre
// cap with the three displays (charging icon, balls left, game over) and the
// tap area that ends the round early in the end phase.
#include "core/GameObject.h"
#include "round/BingoPowerupHolder.h"

BingoPowerupHolder& BuildPowerupMeter(core::GameObject& parent, core::Vec2 position, float scale);
