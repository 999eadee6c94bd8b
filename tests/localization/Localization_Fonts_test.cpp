// The faces each language is drawn with, and the font library following a
// language change.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/ui/FontLibrary.h"
#include "localization/Localization_Fonts.h"
#include "progress/GameVars.h"

namespace {
using L = Localization_Language;

TEST(LocalizationFonts, CyrillicLanguagesUseTheUprightFaceAndTheOthersTheRoundedOne) {
    // Russian and Bulgarian take the Cyrillic face. Czech and Korean stay with the rounded one,
    // Korean because its letters come from the fallback.
    const std::pair<L, std::string_view> cases[] = {
        {L::English, kLocalizationFontBold.primary},  {L::German, kLocalizationFontBold.primary},
        {L::Russian, kLocalizationFontCyrillicBold.primary}, {L::Bulgarian, kLocalizationFontCyrillicBold.primary},
        {L::Czech, kLocalizationFontBold.primary},    {L::Korean, kLocalizationFontBold.primary},
    };
    for (auto [language, bold] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        const Localization_FontPair pair = Localization_FontsFor(language);
        EXPECT_EQ(pair.bold.primary, bold);
        // Regular and bold must be two different files, or bold text would look like the rest.
        EXPECT_NE(pair.regular.primary, pair.bold.primary);
        EXPECT_EQ(pair.bold.fallback, kLocalizationFontBold.fallback) << "Hangul always behind the primary";
    }
}

// Both Cyrillic files are shipped and draw the letters the rounded face
// bends out of shape.
TEST(LocalizationFonts, TheCyrillicFacesDrawTheLettersTheRoundedFaceBends) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const Localization_FontFace& face : {kLocalizationFontCyrillicRegular, kLocalizationFontCyrillicBold}) {
        TTF_Font* f = TTF_OpenFont(core::files::contentPath(std::string(face.primary)).c_str(), 32);
        // Stops before the glyph queries, which need an open font.
        ASSERT_TRUE(f) << face.primary << ": " << TTF_GetError();
        for (char32_t cp : {U'т', U'д', U'п', U'Ж', U'ъ'}) EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << uint32_t(cp);
        // Closed by hand on each round, ahead of TTF_Quit below.
        TTF_CloseFont(f);
    }
    TTF_Quit();
}

TEST(LocalizationFonts, TheFontLibraryFollowsALanguageChange) {
    const L saved = GameVars::GetCurrentLanguage();
    // Headless, so the test needs no window, yet frames can be run by hand.
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    core::ui::FontLibrary& lib = core::ui::FontLibrary::instance();
    GameVars::SetCurrentLanguage(L::English);
    Localization_InstallFontChoice();
    // Gives an empty name while no face is installed, so a failed install shows up as a failed
    // check and not as an index past the end.
    const auto primaryFile = [&lib] { return lib.faces().empty() ? std::string{} : lib.faces()[0].regular; };
    EXPECT_NE(primaryFile().find("Comfortaa"), std::string::npos) << primaryFile();
    // One primary face and one fallback; the index 1 expected for Hangul further down rests on
    // this.
    ASSERT_EQ(lib.faces().size(), 2u);

    // The generation is a counter that goes up when the faces are replaced; comparing it before
    // and after tells whether a reload took place.
    const uint64_t before = lib.generation();
    GameVars::SetCurrentLanguage(L::Russian);
    // The library is checked after a frame has run, which gives it the chance to notice the new
    // language.
    engine->runFrames(1);
    EXPECT_NE(primaryFile().find("Manrope"), std::string::npos) << primaryFile();
    EXPECT_GT(lib.generation(), before) << "texts lay themselves out again";
    EXPECT_EQ(lib.faceFor(U'빙'), 1) << "Hangul still falls back";

    const uint64_t russian = lib.generation();
    engine->runFrames(3);
    EXPECT_EQ(lib.generation(), russian) << "an unchanged language keeps the open fonts";
    GameVars::SetCurrentLanguage(L::Bulgarian);
    engine->runFrames(1);
    // What counts is whether the faces differ, not the language: moving from Russian to Bulgarian
    // must not reopen the fonts.
    EXPECT_EQ(lib.generation(), russian) << "Bulgarian shares the Russian faces";
    // Going back to a language with the rounded face shows that the switch works in both
    // directions.
    GameVars::SetCurrentLanguage(L::Korean);
    engine->runFrames(1);
    EXPECT_NE(primaryFile().find("Comfortaa"), std::string::npos) << primaryFile();
    GameVars::SetCurrentLanguage(saved);
}

}  // namespace
