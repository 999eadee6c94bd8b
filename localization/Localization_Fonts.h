#pragma once
// The fonts every text of the game is drawn with, as files of the content
// folder. The rounded Latin and Cyrillic face comes first; Hangul is not in
// it, so each character it lacks is drawn from the matching rounded Korean
// face. assets/fonts/README.md says what each file covers.
#include <array>
#include <string_view>

struct Localization_FontFace {
    std::string_view primary;   // Latin with diacritics, Cyrillic
    std::string_view fallback;  // Hangul, for the characters the primary lacks
};

// Body text: labels, instructions, help pages.
inline constexpr Localization_FontFace kLocalizationFontRegular{"fonts/Comfortaa-Regular.ttf",
                                                                "fonts/NanumSquareRoundR.ttf"};
// Titles, buttons and numbers.
inline constexpr Localization_FontFace kLocalizationFontBold{"fonts/Comfortaa-Bold.ttf", "fonts/NanumSquareRoundB.ttf"};

inline constexpr std::array<Localization_FontFace, 2> kLocalizationFontFaces = {kLocalizationFontRegular,
                                                                                 kLocalizationFontBold};
