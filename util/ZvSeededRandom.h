#pragma once
// ZvSeededRandom: a generator whose draws depend only on its own seed and the
// order of its calls. It borrows the global source for each draw: installs
// its seed word, draws, keeps the advanced word and puts the global one back,
// so global draws made between its calls never change its sequence.
//
// A plain object owned by whoever draws from it (the round keeps one per
// round and hands it to each card in turn). Main thread only: the seed swap
// must not interleave with any other draw.
#include <cstdint>

class ZvSeededRandom {
public:
    explicit ZvSeededRandom(int32_t _seed) : thisSeed(_seed) {}

    // Both ends included; advances this generator's seed.
    int32_t RandBetweenInt(int32_t a, int32_t b);

    // Installs this generator's seed in the global source, so that several
    // global draws up to PopSeed() come from this generator's sequence.
    void PushSeed();
    // Keeps the advanced word as this generator's seed and restores the
    // global one saved by PushSeed().
    void PopSeed();

    int32_t CurrentSeed() const { return thisSeed; }

private:
    int32_t savedSeed = 0;
    int32_t thisSeed;
};
