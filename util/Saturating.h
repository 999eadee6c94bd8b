#pragma once
// Saturating integer steps for the player's counts (coins, bingos, keys,
// statistics): a count that is already huge stops at the int range instead
// of wrapping into a negative, which would lock levels or empty a wallet.
#include <cstdint>
#include <limits>

namespace saturating {

inline int32_t clampToInt(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

inline int32_t add(int32_t a, int32_t b) { return clampToInt(static_cast<int64_t>(a) + b); }
inline int32_t sub(int32_t a, int32_t b) { return clampToInt(static_cast<int64_t>(a) - b); }

}  // namespace saturating
