/*
 * Maps languages to their English names and back through one table indexed by enum value, so the
 * names must stand in enum order.
 */
#include "localization/Localization_LanguageNames.h"

#include <array>

namespace {

// Max sizes the array, so a language added without a name still compiles and gets an empty one.
constexpr std::array<std::string_view, static_cast<size_t>(Localization_Language::Max)> kNames = {
    "English", "French",    "German", "Spanish",    "Russian", "Bulgarian", "Danish",
    "Hungarian", "Dutch",   "Portuguese", "Czech",  "Italian", "Korean",
};

}  // namespace

std::string_view Localization_LanguageName(Localization_Language language) {
    const auto i = static_cast<int32_t>(language);
    if (i < 0 || i >= static_cast<int32_t>(kNames.size())) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<Localization_Language> Localization_LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Localization_Language>(i);
    return std::nullopt;
}
