#include "util/GlobalRandom.h"

#include <chrono>

namespace {

// A fresh process without --seed starts from the clock, so two sessions differ.
uint32_t initialWord() {
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(t) ^ static_cast<uint32_t>(static_cast<uint64_t>(t) >> 32);
}

uint32_t& word() {
    static uint32_t w = initialWord();
    return w;
}

}  // namespace

// Weyl step plus a strong 32-bit mix (the "lowbias32" finaliser): each seed
// word maps to one well-spread output and the state stays one plain word.
uint32_t GlobalRandom::Step(uint32_t& state) {
    state += 0x9E3779B9u;
    uint32_t x = state;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x >> 8;
}

float GlobalRandom::Value() {
    return static_cast<float>(Step(word())) / static_cast<float>(kMaxDraw);
}

int32_t GlobalRandom::GetSeedWord() { return static_cast<int32_t>(word()); }

void GlobalRandom::SetSeedWord(int32_t w) { word() = static_cast<uint32_t>(w); }
