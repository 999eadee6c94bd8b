#pragma once
// The called-numbers boards: the item template (a dark socket with pale
// digits that becomes a ringed pill in its column's colour with bold digits)
// and the board shapes — mode 1, the round's, five groups of three rows of 5
// stacked down the left column; mode 0, groups of two rows (8 and 7).
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "round/AllNumbersBox.h"

std::unique_ptr<core::GameObject> BuildNumbersBoardItem();

AllNumbersBox& BuildNumbersBoard(core::GameObject& parent, const std::string& name, int mode, core::Vec2 position,
                                 float scale);
