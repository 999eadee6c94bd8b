#pragma once
// LevelAutoPlay: --autoplay N, the round playing itself. With N > 0 it
// plays N rounds back to back in one process between frames, nothing drawn,
// then prints the figures and ends the run with exit code 0; the last line
// printed is the rounds played and the rounds per second of wall time. The
// round reads N (and --quest-path, --land) from its command-line record,
// which the start-up fills.
#include <cstdint>

namespace core {
class Engine;
}

namespace LevelAutoPlay {
void Install(core::Engine& engine, int32_t autoplayRounds);
// Resident memory of the process in kilobytes (0 where unknown).
long ResidentKb();
}  // namespace LevelAutoPlay
