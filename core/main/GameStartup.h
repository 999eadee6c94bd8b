#pragma once
// GameStartup: where the process meets the game. The game's start-up code
// (outside the engine) implements these; main() calls them in this order.
namespace core {
class App;
}

namespace game {
// Adds the game's own flags (--autoplay, --quest-path, ...) to the command line.
void AddCommandLineOptions(core::App& app);
// Registers every scene and sets the start-up that loads the first one.
void InstallStartup(core::App& app);
}  // namespace game
