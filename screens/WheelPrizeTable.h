#pragma once
// WheelPrizeTable: the authored content of the daily wheel — twelve
// segments (prize kind, amount, face colour), the prize pictures per kind
// and the speed tuning — read from the built-in resource "WheelOfFortune"
// (resources/WheelOfFortune.json).
//
// A table that is not exactly twelve well-formed segments is refused with
// one error line naming the fault; the wheel then offers no spin and lets
// the player leave. A plain record; Parse is pure, GetAsset caches.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

struct WheelPrizeTable {
    enum class RewardType : int32_t { Cash = 0, Treasure = 1, Bingo = 2 };
    static constexpr int kNumSegments = 12;

    struct Segment {
        RewardType kind = RewardType::Cash;
        int32_t amount = 0;
        core::Color color = core::Color::white();
    };

    std::vector<Segment> segments;
    std::array<std::string, 3> typeSprites;
    float preStartVel = 14;
    float startVel = 660;
    float spinTime = 1.2f;
    float spinRandomTime = 1.6f;
    float decel = 120;
    float minVel = 5;

    // The table, or nullopt with `error` set to what is wrong.
    static std::optional<WheelPrizeTable> Parse(std::string_view text, std::string& error);
    // The game's table, loaded on first use; nullopt (logged once) when
    // missing or refused.
    static const std::optional<WheelPrizeTable>& GetAsset();
    // Replaces the cached table (tests).
    static void SetAsset(std::optional<WheelPrizeTable> table);
};
