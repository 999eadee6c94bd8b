#pragma once
// The called-numbers boards: the item template (a dark slot that lights in
// its column's colour) and the two board shapes — mode 0, tall, five groups
// of two rows (8 and 7) stacked for the two-card layout; mode 1, wide, five
// groups of three rows of 5 side by side for the four-card layout.
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "round/AllNumbersBox.h"

std::unique_ptr<core::GameObject> BuildNumbersBoardItem();

AllNumbersBox& BuildNumbersBoard(core::GameObject& parent, const std::string& name, int mode, core::Vec2 position,
                                 float scale);
