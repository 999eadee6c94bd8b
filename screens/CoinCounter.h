#pragma once
// CoinCounter: the coins-held plate of the menu screens (a coin and the
// amount on a dark pill). Build returns the amount label; the screen writes
// the player's coins into it each frame.
#include "core/GameObject.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"

namespace CoinCounter {
core::ui::Text& Build(core::GameObject& parent, const core::ui::Place& place);
}
