#pragma once
// BingoLineDef: one line that scores a bingo on a card — a named list of
// grid cells (column, row). Plain authored record inside the card.
#include <cstdint>
#include <string>
#include <vector>

struct IntVector2 {
    int32_t x = 0, y = 0;
    bool operator==(const IntVector2&) const = default;
};

struct BingoLineDef {
    std::string name;
    std::vector<IntVector2> cells;

    // "Row 1 (5)".
    std::string ToString() const;

    // The lines of a 5 x 5 card: five rows, five columns and the two diagonals.
    static std::vector<BingoLineDef> StandardLines(int gridW = 5, int gridH = 5);
};
