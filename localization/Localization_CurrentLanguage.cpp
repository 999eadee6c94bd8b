#include "localization/Localization_CurrentLanguage.h"

// Held here until the game variables carry the saved language; then both
// functions forward to them.
namespace {
Localization_Language& held() {
    static Localization_Language language = Localization_Language::English;
    return language;
}
}  // namespace

Localization_Language Localization_GetCurrentLanguage() { return held(); }

void Localization_SetCurrentLanguage(Localization_Language language) { held() = language; }
