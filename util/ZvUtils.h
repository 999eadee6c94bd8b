#pragma once
// ZvUtils: small helpers every screen and the round share — shuffles by a
// fixed number of random swaps, the step rule of counting text, time and
// ordinal texts, linear range maps.
//
// Stateless apart from the one text buffer that the time texts reuse, so a
// counter redrawn every frame does not build a new string per frame.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "util/ZvRandom.h"
#include "util/ZvSeededRandom.h"

class ZvUtils {
public:
    enum class TimeStringFormat : int32_t { Format_0_0 = 0, Format_0_00_0 = 1 };

    // Permutes `list` by `amt` swaps of two random positions (the first
    // position is drawn first; both may be equal). An empty list is left as
    // it is without drawing.
    template <class T>
    static void Shuffle(std::vector<T>& list, int32_t amt) {
        ShuffleWith(list, amt, [](int32_t a, int32_t b) { return ZvRandom::RandBetweenInt(a, b); });
    }
    template <class T>
    static void Shuffle(ZvSeededRandom& rand, std::vector<T>& list, int32_t amt) {
        ShuffleWith(list, amt, [&rand](int32_t a, int32_t b) { return rand.RandBetweenInt(a, b); });
    }

    // One step of a counter toward `toValue`: the largest of 10000, 1000,
    // 100, 10 that is strictly below the distance, else 1; never passes the
    // target. False (and `value` untouched) once it is reached.
    static bool UpdateIntIncrementer(int32_t& value, int32_t toValue);
    static bool UpdateFloatIncrementer(float& value, float toValue);

    // "12.3" or "1:05.3". Returns a copy of the shared buffer's text.
    static std::string FloatToTimeString(float time, TimeStringFormat format);
    static void AppendFloatToTimeString(std::string& sb, float time, TimeStringFormat format);

    // 0 -> "1st", 21 -> "22nd"; `number` is a 0-based place.
    static std::string GetCardinalString(int32_t number);
    static const char* GetPlacePostfixString(int32_t place);

    // Linear map of [o0, o1] onto [f0, f1], extrapolating outside it; a
    // zero-width source range gives f0.
    static float ScaleTo(float f0, float f1, float o0, float o1, float val);
    // The same with `val` first limited to [o0, o1].
    static float ScaleToPreLimit(float f0, float f1, float o0, float o1, float val);
    // Clamps `var` to [min, max], writing it only when it lies outside.
    static void LimitFloat(float min, float max, float& var);

    // The clip state at 0-based position `index` in the animation's own order,
    // or nullptr. `states` is any range of the component's clip states.
    template <class States>
    static auto GetAnimStateByIndex(States& states, int32_t index) -> decltype(&*std::begin(states)) {
        if (index < 0) return nullptr;
        int32_t i = 0;
        for (auto& s : states) {
            if (i++ == index) return &s;
        }
        return nullptr;
    }

private:
    template <class T, class Draw>
    static void ShuffleWith(std::vector<T>& list, int32_t amt, Draw draw) {
        const int32_t n = static_cast<int32_t>(list.size());
        if (n == 0) return;
        for (int32_t k = 0; k < amt; ++k) {
            const int32_t i = draw(0, n - 1);
            const int32_t j = draw(0, n - 1);
            T kept = list[static_cast<size_t>(i)];
            list[static_cast<size_t>(i)] = list[static_cast<size_t>(j)];
            list[static_cast<size_t>(j)] = kept;
        }
    }

    static std::string& SharedBuffer();
};

// SetActiveCached: changes a scene object's active flag only when it differs,
// so per-frame callers do not pay for the engine call when nothing changes.
// Works with any scene object type offering activeSelf() and setActive(bool).
namespace ExtensionMethods {
template <class GameObject>
void SetActiveCached(GameObject& go, bool active) {
    if (go.activeSelf() != active) go.setActive(active);
}
}  // namespace ExtensionMethods
