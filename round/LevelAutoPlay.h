#pragma once
// LevelAutoPlay: the command-line developer start of the round
// (--scene pop_scene_game_traditional with --quest-path, --land and
// --autoplay N). With N > 0 it plays N rounds back to back in one process
// between frames, nothing drawn, then prints the figures and ends the run
// with exit code 0; the last line printed is the rounds played and the
// rounds per second of wall time.
#include <cstdint>
#include <optional>

namespace core {
class Engine;
}

namespace LevelAutoPlay {
// Unset questPath / land keep the round scene's own quick-start slot.
void Install(core::Engine& engine, int32_t autoplayRounds, std::optional<int32_t> questPath,
             std::optional<int32_t> land);
// Resident memory of the process in kilobytes (0 where unknown).
long ResidentKb();
}  // namespace LevelAutoPlay
