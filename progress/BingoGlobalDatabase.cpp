/*
 * Looks up round content by ball index or current language, using the first entry when the wanted
 * one is absent.
 */
#include "progress/BingoGlobalDatabase.h"

#include "progress/GameVars.h"

std::string BingoGlobalDatabase::GetBallTextSprite(int32_t index) const {
    if (ballTextSprites.empty()) return {};
    if (index < 0 || static_cast<size_t>(index) >= ballTextSprites.size()) index = 0;
    return ballTextSprites[static_cast<size_t>(index)];
}

const CallerSFX& BingoGlobalDatabase::GetCallerSFX() const {
    size_t entry = 0;
    switch (GameVars::GetCurrentLanguage()) {
        case Localization_Language::German: entry = 1; break;
        case Localization_Language::French: entry = 2; break;
        case Localization_Language::Spanish: entry = 3; break;
        case Localization_Language::Portuguese: entry = 4; break;
        default: break;
    }
    // Static because a reference is returned and must outlive the call.
    static const CallerSFX none;
    // With two voices authored, French (entry 2) gets entry 0.
    if (entry < callersSFX.size()) return callersSFX[entry];
    return callersSFX.empty() ? none : callersSFX[0];
}
