#pragma once
// ScreenNavigation: the map's and the land selection's ways out, for
// screens that other parts of the game bring. A screen that is not part of
// this build is logged ("<name> requested (not in this build)") and the
// player stays where they are, never on a blank screen.
//
// Stateless; the navigator (GlobalUIController) keeps the state.
#include <string>

namespace ScreenNavigation {

// Whether a scene of that name is in the game.
bool Exists(const std::string& scene);
// Opens a screen (pushing the current one on the back stack); false when
// the screen is not in the game.
bool Go(const std::string& scene);
// The daily wheel when it is due (leaving it for `next`), else `next`.
void WheelIfDueElse(const std::string& next);

}  // namespace ScreenNavigation
