#pragma once
// The cell template of the bingo cards: tile, number, dauber mark, pickups,
// marks and their animation curves. Cell-local units are design pixels of a
// 150 x 150 cell at card scale 1.
#include <memory>

#include "core/GameObject.h"

std::unique_ptr<core::GameObject> BuildCardNumber();
