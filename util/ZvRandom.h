#pragma once
// ZvRandom: integer and float draws from the global random source, both ends
// of every range included. Stateless; the source itself is GlobalRandom.
//
// The arithmetic is done in single precision in a fixed order on purpose:
// a given seed must lay out the same cards on every build and platform.
#include <cstdint>
#include <optional>
#include <vector>

class ZvRandom {
public:
    // Starts the global source from `seed` (the --seed command-line option).
    static void SetSeed(uint32_t seed);

    static int32_t RandBetweenInt(int32_t a, int32_t b);
    static float RandBetweenFloat(float a, float b);

    // A random element, or the empty value when the list is missing or empty
    // (no draw is made then).
    template <class T>
    static std::optional<T> RandTInList(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return std::nullopt;
        return (*list)[static_cast<size_t>(RandBetweenInt(0, static_cast<int32_t>(list->size()) - 1))];
    }
    template <class T>
    static std::optional<T> RandTInList(const std::vector<T>& list) {
        return RandTInList(&list);
    }

    // The mapping of one uniform draw `v` in [0, 1] onto a range; the draws
    // above are these applied to GlobalRandom::Value().
    static int32_t IntFromUniform(int32_t a, int32_t b, float v);
    static float FloatFromUniform(float a, float b, float v);
};
