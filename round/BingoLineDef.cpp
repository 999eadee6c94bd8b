/*
 * Builds the lines that score on a card, in a fixed order: rows from the top, then columns, then
 * the two diagonals.
 */
#include "round/BingoLineDef.h"

#include <algorithm>

std::string BingoLineDef::ToString() const {
    if (cells.empty()) return name;
    return name + " (" + std::to_string(cells.size()) + ")";
}

std::vector<BingoLineDef> BingoLineDef::StandardLines(int gridW, int gridH) {
    std::vector<BingoLineDef> lines;
    for (int y = 0; y < gridH; ++y) {
        BingoLineDef row{"Row " + std::to_string(y + 1), {}};
        for (int x = 0; x < gridW; ++x) row.cells.push_back({x, y});
        lines.push_back(std::move(row));
    }
    for (int x = 0; x < gridW; ++x) {
        BingoLineDef column{"Column " + std::to_string(x + 1), {}};
        for (int y = 0; y < gridH; ++y) column.cells.push_back({x, y});
        lines.push_back(std::move(column));
    }
    const int n = std::min(gridW, gridH);
    BingoLineDef down{"Diagonal down", {}}, up{"Diagonal up", {}};
    for (int i = 0; i < n; ++i) {
        down.cells.push_back({i, i});
        // Mirrors the row: with n = 5 the cells run (0,4), (1,3), (2,2), (3,1), (4,0), from the
        // bottom left to the top right.
        up.cells.push_back({i, n - 1 - i});
    }
    lines.push_back(std::move(down));
    lines.push_back(std::move(up));
    return lines;
}
