/*
 * Draws from one generator created on first use: integers come from it directly, floats by pushing
 * it in front of the global source for the draw.
 */
#include "audio_anim/EffectRandom.h"

#include "util/ZvRandom.h"

namespace {
// FNV-1a: a stable hash, the same on every build and platform.
int32_t SeedFrom(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    // The mask clears the top bit, so the seed is never negative: 0x80000005 becomes 5.
    return static_cast<int32_t>(h & 0x7FFFFFFF);
}
}  // namespace

ZvSeededRandom& EffectRandom::Source(const std::string& ownerPath) {
    // The path counts only here; later draws keep this generator whatever path they pass.
    if (!source_) source_.emplace(SeedFrom(ownerPath));
    return *source_;
}

int32_t EffectRandom::RandBetweenInt(const std::string& ownerPath, int32_t a, int32_t b) {
    return Source(ownerPath).RandBetweenInt(a, b);
}

float EffectRandom::RandBetweenFloat(const std::string& ownerPath, float a, float b) {
    ZvSeededRandom& src = Source(ownerPath);
    src.PushSeed();
    const float v = ZvRandom::RandBetweenFloat(a, b);
    src.PopSeed();
    return v;
}
