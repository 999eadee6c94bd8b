#pragma once
// GameplaySettings: the tuning of one quest path (the two-card quest or the
// four-card quest). A plain record inside BingoGlobalDatabase, authored in
// resources/GlobalDatabase.json; docs/TUNING.md explains the chosen values.
#include <cstdint>
#include <vector>

struct GameplaySettings {
    // Pickup cells per card: one cell for each whole number below the value.
    float NumPuzzlePiecesPerCard = 0.f;
    float NumCoinsPerCard = 0.f;
    float NumKeysPerCard = 0.f;
    // Coin cost of the n-th paid spin of a powerup slot.
    std::vector<int32_t> powerupCosts;
    // Unlock series: the second level costs LevelBingos_Vel bingos; each
    // further level's cost grows by LevelBingos_Acc, which grows by _Acc1.
    float LevelBingos_Vel = 0.f;
    float LevelBingos_Acc = 0.f;
    float LevelBingos_Acc1 = 0.f;
    int32_t BallsPerGame = 0;
    int32_t BallsPerGame_LuckyCharm = 0;
    // Balls on no card taken out of the bag before the round.
    int32_t BallsRemoved = 0;
    int32_t BallsRemoved_LuckyCharm = 0;
};
