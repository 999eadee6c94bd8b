#pragma once
// English names of the thirteen languages ("English", "Korean", ...), as the
// device reports its system language and as analytics names a choice.
#include <optional>
#include <string_view>

#include "localization/Localization_Language.h"

// "" for Max or any value outside the thirteen.
std::string_view Localization_LanguageName(Localization_Language language);
// The language of that exact English name; nullopt for any other name
// (Japanese, "", "english").
std::optional<Localization_Language> Localization_LanguageFromName(std::string_view name);
// The language a fresh game starts in: the device's when the game has it, else English.
Localization_Language Localization_LanguageForDevice(std::string_view systemLanguageName);
