#pragma once
// LevelAutoPlay: the command-line developer start of the round
// (--scene pop_scene_game_traditional with --quest-path, --land and
// --autoplay N). With N > 0 it plays N rounds back to back in one process
// between frames, nothing drawn, then prints the figures and ends the run
// with exit code 0; the last line printed is the rounds played and the
// rounds per second of wall time.
#include <cstdint>

namespace core {
class Engine;
}

namespace LevelAutoPlay {
void Install(core::Engine& engine, int32_t autoplayRounds, int32_t questPath, int32_t land);
// Resident memory of the process in kilobytes (0 where unknown).
long ResidentKb();
}  // namespace LevelAutoPlay
