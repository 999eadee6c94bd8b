#pragma once
// DevScenes: the development side of the game, built in only where it is
// wanted (BINGO_DEV_SCENES, on for the desktop build; `--scene
// UI_DevLauncher` opens the launcher). One table of the development scenes,
// the same row shape as the game's screen list, and the developer aids of a
// running game: auto-play and the automation runner's round helper.
//
// Adding a development scene: a file pair under dev/, its name in
// ui/SceneNames.h, one row in dev/DevScenes.cpp.
#include <cstdint>
#include <span>

#include "screens/ScreenList.h"

namespace core {
class Engine;
}

namespace DevScenes {
std::span<const ScreenListEntry> Entries();
void RegisterAll(core::SceneManager& scenes);
// --autoplay N drives N rounds between frames; scripts get the round's
// "nextDaub" namer when they start.
void InstallAids(core::Engine& engine, int32_t autoplayRounds);
}  // namespace DevScenes
