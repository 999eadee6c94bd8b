#include "util/ZvRandom.h"

#include <cmath>

#include "util/GlobalRandom.h"

void ZvRandom::SetSeed(uint32_t seed) { GlobalRandom::SetSeedWord(static_cast<int32_t>(seed)); }

int32_t ZvRandom::IntFromUniform(int32_t a, int32_t b, float v) {
    // The span is a hair under one whole number past b, so v = 1 lands on b
    // (or just past it, caught by the clamp) and every integer is reachable.
    // Each step is its own statement so no compiler fuses the float operations.
    const float upper = static_cast<float>(b) + 0.99999f;
    const float span = upper - static_cast<float>(a);
    const float scaled = span * v;
    const float r = std::floor(scaled);
    // 64-bit sum: the widest ranges would overflow a 32-bit int here.
    int64_t c = static_cast<int64_t>(a) + static_cast<int64_t>(r);
    if (c < a) c = a;
    if (c > b) c = b;
    return static_cast<int32_t>(c);
}

float ZvRandom::FloatFromUniform(float a, float b, float v) {
    const float width = b - a;
    const float offset = width * v;
    return a + offset;
}

int32_t ZvRandom::RandBetweenInt(int32_t a, int32_t b) { return IntFromUniform(a, b, GlobalRandom::Value()); }

float ZvRandom::RandBetweenFloat(float a, float b) { return FloatFromUniform(a, b, GlobalRandom::Value()); }
