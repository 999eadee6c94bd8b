#pragma once
// English names of the thirteen languages ("English", "Korean", ...): the
// names the device and --language give, and the ones analytics reports.
#include <optional>
#include <string_view>

#include "util/Localization_Language.h"

// "" for Max or any value outside the thirteen.
std::string_view Localization_LanguageName(Localization_Language language);
// The language of that exact English name; nullopt for any other name
// (Japanese, "", "english").
std::optional<Localization_Language> Localization_LanguageFromName(std::string_view name);
