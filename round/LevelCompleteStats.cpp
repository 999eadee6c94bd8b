#include "round/LevelCompleteStats.h"

void LevelCompleteStats::Reset() {
    unlockedNewLand = false;
    levelGems = 0;
    levelTotalBingos = 0;
    levelSingleBingos = levelDoubleBingos = levelTripleBingos = levelQuadrupleBingos = 0;
    levelPuzzlePieces = 0;
    levelLandTokens = 0;
    levelKeys = 0;
    shouldShowAd = false;
    levelTime = 0.f;
    success = false;
    levelCash = 0;
}
