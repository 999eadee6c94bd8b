// Every visible character of the shipped table draws something. A font can
// list a character and still hold an empty outline for it: the rounded
// Korean face maps all Hangul syllables but has outlines for only part of
// them, so a new translation could pass the "is provided" check and show a
// hole on screen.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Files.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_Fonts.h"
#include "localization/Localization_LanguageNames.h"

namespace {

using L = Localization_Language;

// Code points of valid UTF-8 (the sheet test rejects anything else).
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

bool isBlank(uint32_t cp) { return cp == 0x20 || cp == 0xA0 || cp == 0x2009 || cp == 0x202F; }

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

class GlyphInk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static FontPtr open(std::string_view file) {
        return FontPtr(TTF_OpenFont(core::files::contentPath(std::string(file)).c_str(), 32));
    }
    // Labels draw a character with the primary face when it lists it, else
    // with the fallback; that face must have an outline for it.
    static bool hasInk(TTF_Font* primary, TTF_Font* fallback, uint32_t cp) {
        TTF_Font* face = TTF_GlyphIsProvided32(primary, cp) ? primary : fallback;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(face, cp) || TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
            return false;
        return maxx > minx && maxy > miny;
    }
};

TEST_F(GlyphInk, EveryVisibleCharacterOfTheTableHasAnOutline) {
    for (const Localization_FontFace& face : kLocalizationFontFaces) {
        FontPtr primary = open(face.primary), fallback = open(face.fallback);
        ASSERT_TRUE(primary && fallback) << TTF_GetError();
        for (const Localization_Entry& e : LocalizationDatabase::GetAsset().localizedStrings)
            for (int i = 0; i < static_cast<int>(L::Max); ++i) {
                const auto language = static_cast<L>(i);
                for (uint32_t cp : codePoints(e.GetString(language))) {
                    if (isBlank(cp)) continue;
                    std::ostringstream where;
                    where << "U+" << std::hex << std::uppercase << cp << " in " << e.id << " / "
                          << Localization_LanguageName(language) << " draws nothing with " << face.primary;
                    EXPECT_TRUE(hasInk(primary.get(), fallback.get(), cp)) << where.str();
                }
            }
    }
}

// The check itself: the Korean face lists the last syllable but draws nothing
// for it, and draws the first.
TEST_F(GlyphInk, TellsAnEmptyOutlineFromADrawnOne) {
    FontPtr primary = open(kLocalizationFontRegular.primary), fallback = open(kLocalizationFontRegular.fallback);
    ASSERT_TRUE(primary && fallback) << TTF_GetError();
    EXPECT_TRUE(hasInk(primary.get(), fallback.get(), 0xAC00));   // 가
    EXPECT_TRUE(TTF_GlyphIsProvided32(fallback.get(), 0xD7A3));  // 힣 is listed...
    EXPECT_FALSE(hasInk(primary.get(), fallback.get(), 0xD7A3)); // ...but empty
    EXPECT_FALSE(hasInk(primary.get(), fallback.get(), 0xE000)); // private use: in neither
}

}  // namespace
