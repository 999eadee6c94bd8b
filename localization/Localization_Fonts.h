#pragma once
// The fonts every text of the game is drawn with, as files of the content
// folder, chosen per language. The rounded face draws Latin; its Cyrillic
// т, д and п take italic-like shapes (they read as m, g and n), so Russian
// and Bulgarian use an upright geometric face instead. Hangul is in neither,
// so each character the primary face lacks is drawn from the matching
// rounded Korean face. assets/fonts/README.md says what each file covers.
#include <array>
#include <string_view>

#include "util/Localization_Language.h"

struct Localization_FontFace {
    std::string_view primary;   // Latin with diacritics, Cyrillic
    std::string_view fallback;  // Hangul, for the characters the primary lacks
};

// Body text: labels, instructions, help pages.
inline constexpr Localization_FontFace kLocalizationFontRegular{"fonts/Comfortaa-Regular.ttf",
                                                                "fonts/NanumSquareRoundR.ttf"};
// Titles, buttons and numbers.
inline constexpr Localization_FontFace kLocalizationFontBold{"fonts/Comfortaa-Bold.ttf", "fonts/NanumSquareRoundB.ttf"};
// The same two weights for the Cyrillic languages.
inline constexpr Localization_FontFace kLocalizationFontCyrillicRegular{"fonts/Manrope-Medium.ttf",
                                                                        "fonts/NanumSquareRoundR.ttf"};
inline constexpr Localization_FontFace kLocalizationFontCyrillicBold{"fonts/Manrope-Bold.ttf",
                                                                     "fonts/NanumSquareRoundB.ttf"};

inline constexpr std::array<Localization_FontFace, 4> kLocalizationFontFaces = {
    kLocalizationFontRegular, kLocalizationFontBold, kLocalizationFontCyrillicRegular, kLocalizationFontCyrillicBold};

struct Localization_FontPair {
    Localization_FontFace regular;
    Localization_FontFace bold;
};

// The regular and bold faces the texts of `language` are drawn with.
Localization_FontPair Localization_FontsFor(Localization_Language language);

// Makes the UI's font library follow the current language's faces (start-up
// calls it once; a language change takes effect from the next frame).
void Localization_InstallFontChoice();
