#pragma once
// GlobalStat: the lifetime statistics, each an index into
// SaveState_GameVars::statsLevels. The values are stored in the save file,
// so they never change; the reserved slots keep the numbering.
#include <cstdint>

enum class GlobalStat : int32_t {
    Rounds = 0,
    Cards = 1,
    Daubs = 2,
    MissedBalls = 3,
    SingleBingos = 4,
    DoubleBingos = 5,
    TripleBingos = 6,
    QuadrupleBingos = 7,
    PowerupsUsed = 8,
    Stickers = 9,
    PuzzlePieces = 10,
    Reserved11 = 11,
    Reserved12 = 12,
    CoinsWon = 13,
    Reserved14 = 14,
    CoinsSpent = 15,
    GemsWon = 16,
    Reserved17 = 17,
    GemsSpent = 18,
    Treasures = 19,
    StandardDraws = 20,
    PremuimDraws = 21,
    Horseshoes = 22,
    MegaTokens = 23,
};
