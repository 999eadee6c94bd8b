#pragma once
// GlobalRandom: the one process-wide random source behind every unseeded draw.
//
// Its whole state is one 32-bit seed word. Reading the word after some draws
// and writing it back later continues the sequence from that point; that is
// what lets ZvSeededRandom borrow the source for one draw and hand it back.
// The same starting word gives the same draws on every platform (integer
// arithmetic only), so `--seed` reproduces a whole session's cards and bags.
//
// Main thread only: nothing here is synchronised.
#include <cstdint>

class GlobalRandom {
public:
    // Uniform float in [0, 1], both ends possible; advances the seed word.
    static float Value();
    // The seed word; writing it restarts the sequence from that word.
    static int32_t GetSeedWord();
    static void SetSeedWord(int32_t word);

    // Pure step of the source, exposed so tests can check the sequence
    // without touching the process-wide word: advances `state` and returns
    // the 24-bit draw (0 ... 2^24 - 1) that Value() scales to [0, 1].
    static uint32_t Step(uint32_t& state);
    static constexpr uint32_t kMaxDraw = (1u << 24) - 1;
};
