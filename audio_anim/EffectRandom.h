#pragma once
// EffectRandom: the random draws of a cosmetic effect (which clip a
// character idles with, a blink's pause, a shake's jolt), kept apart from the
// game's own random sequence. Card layouts, prizes and the wheel draw from
// the global source under a seed; an animation drawing from it too would
// make them depend on how long a screen had been idling.
//
// Each effect has its own generator, seeded from its object's path the first
// time it draws, so two chests side by side do not move in step and a run
// looks the same every time.
//
// Ownership: a plain value held by the effect component.
#include <cstdint>
#include <optional>
#include <string>

#include "util/ZvSeededRandom.h"

class EffectRandom {
public:
    // Both ends included.
    int32_t RandBetweenInt(const std::string& ownerPath, int32_t a, int32_t b);
    float RandBetweenFloat(const std::string& ownerPath, float a, float b);
    // Runs `fn` with this generator standing in for the global source, so
    // whatever it draws (a sound's random pitch) comes from here too.
    template <class F>
    void Isolated(const std::string& ownerPath, F&& fn) {
        ZvSeededRandom& src = Source(ownerPath);
        src.PushSeed();
        fn();
        src.PopSeed();
    }

private:
    ZvSeededRandom& Source(const std::string& ownerPath);
    std::optional<ZvSeededRandom> source_;
};
