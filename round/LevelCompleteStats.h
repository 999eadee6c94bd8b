#pragma once
// LevelCompleteStats: what the last completed round won, for the results
// screen and the new-land overlay to show. Process-wide static record: the
// round's completion resets it and writes it, and it holds until the next
// round completes.
#include <cstdint>

class LevelCompleteStats {
public:
    static inline bool unlockedNewLand = false;
    static inline int32_t levelGems = 0;
    static inline int32_t levelTotalBingos = 0;
    // Cards that ended with one, two, three, and four or more bingos.
    static inline int32_t levelSingleBingos = 0;
    static inline int32_t levelDoubleBingos = 0;
    static inline int32_t levelTripleBingos = 0;
    static inline int32_t levelQuadrupleBingos = 0;
    static inline int32_t levelPuzzlePieces = 0;
    static inline int32_t levelLandTokens = 0;
    static inline int32_t levelKeys = 0;
    static inline bool shouldShowAd = false;
    static inline float levelTime = 0.f;  // seconds spent in play
    static inline bool success = false;
    static inline int32_t levelCash = 0;

    static void Reset();
};
