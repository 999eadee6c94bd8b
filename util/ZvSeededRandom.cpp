/*
 * Gives each generator its own sequence by swapping its seed word into the global source around a
 * draw.
 */
#include "util/ZvSeededRandom.h"

#include "util/GlobalRandom.h"
#include "util/ZvRandom.h"

void ZvSeededRandom::PushSeed() {
    // There is room for one saved word: a second push before the pop, including the one inside
    // RandBetweenInt, overwrites it.
    savedSeed = GlobalRandom::GetSeedWord();
    GlobalRandom::SetSeedWord(thisSeed);
}

void ZvSeededRandom::PopSeed() {
    // Must come before the restore, which overwrites the advanced word.
    thisSeed = GlobalRandom::GetSeedWord();
    GlobalRandom::SetSeedWord(savedSeed);
}

int32_t ZvSeededRandom::RandBetweenInt(int32_t a, int32_t b) {
    PushSeed();
    const int32_t r = ZvRandom::RandBetweenInt(a, b);
    PopSeed();
    return r;
}
