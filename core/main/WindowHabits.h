#pragma once
// WindowHabits: the desktop window behaves like other desktop games'. Its
// size, position and full-screen state are kept in the settings file
// ("Window") between runs, and the bars around the portrait picture take
// the menu background's colour. Headless runs have no window: nothing
// happens.
namespace core {
class Engine;
}

namespace game {
void RestoreWindow(core::Engine& engine);
void StoreWindow(core::Engine& engine);
}  // namespace game
