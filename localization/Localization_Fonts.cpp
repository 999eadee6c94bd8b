/*
 * Picks a pair of regular and bold fonts by language and installs a callback that hands the font
 * library the matching face list. Paths and file checks are done once, at installation; each later
 * call only reads the current language and returns one of two prepared lists, so a language change
 * needs no second installation.
 */
#include "localization/Localization_Fonts.h"

#include <string>

#include "core/Files.h"
#include "core/ui/FontLibrary.h"
#include "progress/GameVars.h"

Localization_FontPair Localization_FontsFor(Localization_Language language) {
    const bool cyrillic = language == Localization_Language::Russian || language == Localization_Language::Bulgarian;
    if (cyrillic) return {kLocalizationFontCyrillicRegular, kLocalizationFontCyrillicBold};
    return {kLocalizationFontRegular, kLocalizationFontBold};
}

void Localization_InstallFontChoice() {
    // The face lists of both kinds are made once; the chooser runs every frame.
    auto facesOf = [](const Localization_FontPair& pair) {
        auto path = [](std::string_view file) { return core::files::contentPath(std::string(file)); };
        std::vector<core::ui::FontFace> faces;
        const std::string primary = path(pair.regular.primary), fallback = path(pair.regular.fallback);
        // A missing file (a partial content folder) keeps the shipped defaults.
        if (!core::files::exists(primary) || !core::files::exists(fallback)) return faces;
        faces.push_back({primary, path(pair.bold.primary)});
        faces.push_back({fallback, path(pair.bold.fallback)});
        return faces;
    };
    // English and Russian each stand for their whole group, since Localization_FontsFor has just
    // two results.
    const auto latin = facesOf(Localization_FontsFor(Localization_Language::English));
    const auto cyrillic = facesOf(Localization_FontsFor(Localization_Language::Russian));
    // Both lists are captured by copy because these locals end with the function while the chooser
    // is still called later.
    core::ui::FontLibrary::instance().setFaceChooser([latin, cyrillic] {
        const Localization_FontPair now = Localization_FontsFor(GameVars::GetCurrentLanguage());
        // The file name tells the pairs apart, so the two regular primaries must differ.
        return now.regular.primary == kLocalizationFontCyrillicRegular.primary ? cyrillic : latin;
    });
}
