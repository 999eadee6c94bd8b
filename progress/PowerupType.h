#pragma once
// What a powerup does when the round's meter releases it. Also named
// GameVars_Bingo::PowerupType; the values index the authored powerup table.
#include <cstdint>

enum class PowerupType : int32_t {
    ExtraKey = 0,
    ExtraCoins = 1,
    ExtraBall = 2,
    BonusDaub1 = 3,
    BonusDaub2 = 4,
    InstantBingo = 5,
};

const char* PowerupTypeName(PowerupType t);
