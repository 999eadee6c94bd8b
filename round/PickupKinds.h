#pragma once
// PickupKinds: what a card cell can carry besides its number, one row per
// kind: how it looks on the cell, how many each card gets, what collecting
// one adds to the round's tally, and what the round's tally becomes when the
// round completes. A cell holds one kind (PickupKind), cards place the kinds
// in the table's order, and the round collects, reports and banks them by
// walking the table, so a new kind is a value here and a row in
// PickupKinds.cpp (plus its art).
//
// The table is built once on first use and lives for the process.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "progress/GlobalStat.h"

struct AutoPlayStats;

// The order is the order of placing on the cards, which fixes the random
// draws a card's layout takes.
enum class PickupKind : int8_t { None = -1, Key, Coin, PuzzlePiece, LandToken };
inline constexpr size_t kPickupKindCount = 4;

constexpr size_t PickupIndex(PickupKind kind) { return static_cast<size_t>(kind); }

// One number per kind, indexed by PickupIndex.
using PickupTallies = std::array<int32_t, kPickupKindCount>;

struct PickupKindRow {
    PickupKind kind = PickupKind::None;
    // The cell's part that shows it (its object's name in the cell
    // template) and that part's picture.
    const char* part = "";
    const char* picture = "";
    // Played from the round's sounds as one is collected, on top of the
    // daub's own sound; nullptr: the daub's sound alone says it.
    const char* sound = nullptr;
    // How many each card gets when it is laid out (compared against the
    // running index, so 1.5 places two); nullopt: none this round, and the
    // placing then draws nothing from the random source.
    std::optional<float> (*perCard)() = nullptr;
    // The powerup bonus (a cell's powerupBonusType) that pays as this kind;
    // -1 none.
    int32_t powerupBonus = -1;
    // What one collected adds to the round's tally.
    int32_t (*worth)() = nullptr;
    // The in-round tally card that flashes when one is collected
    // (IngameStatCards::Card); -1 none.
    int statCard = -1;
    // The field of the results record (LevelCompleteStats) the round's tally
    // is shown under, by name.
    const char* resultName = "";
    // What the round's tally does to the player's lasting progress.
    void (*bank)(int32_t won) = nullptr;
    // The lifetime statistic the round's tally is added to, if any.
    std::optional<GlobalStat> lifetimeStat;
    // The auto-play total it is added to.
    int32_t AutoPlayStats::*autoPlayTotal = nullptr;
};

const std::array<PickupKindRow, kPickupKindCount>& PickupKinds();
// The row of a kind other than None.
const PickupKindRow& PickupKindRowOf(PickupKind kind);
