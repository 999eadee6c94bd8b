#include "localization/Localization_Plural.h"

#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"

namespace {
using L = Localization_Language;
using F = Localization_PluralForm;

F OneOther(int64_t n) { return n == 1 ? F::One : F::Other; }

// Russian: one for 1, 21, 31 ... (not 11); few for 2-4, 22-24 ... (not
// 12-14); everything else takes the general form.
F Russian(int64_t n) {
    const int64_t d = n % 10, h = n % 100;
    if (d == 1 && h != 11) return F::One;
    if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return F::Few;
    return F::Other;
}

// Czech: one for 1, few for 2-4, the general form otherwise.
F Czech(int64_t n) { return n == 1 ? F::One : n >= 2 && n <= 4 ? F::Few : F::Other; }

// French counts 0 and 1 as singular.
F French(int64_t n) { return n <= 1 ? F::One : F::Other; }

// Korean nouns do not change with the number.
F Korean(int64_t) { return F::Other; }

using Rule = F (*)(int64_t);
constexpr Rule kRules[static_cast<int>(L::Max)] = {
    OneOther,  // English
    French,    // French
    OneOther,  // German
    OneOther,  // Spanish
    Russian,   // Russian
    OneOther,  // Bulgarian
    OneOther,  // Danish
    OneOther,  // Hungarian
    OneOther,  // Dutch
    OneOther,  // Portuguese
    Czech,     // Czech
    OneOther,  // Italian
    Korean,    // Korean
};
}  // namespace

Localization_PluralForm Localization_PluralFormOf(Localization_Language language, int64_t count) {
    const int i = static_cast<int>(language);
    if (i < 0 || i >= static_cast<int>(L::Max)) return F::Other;
    const int64_t n = count >= 0 ? count : count == INT64_MIN ? INT64_MAX : -count;
    return kRules[i](n);
}

std::string_view Localization_PluralSuffix(Localization_PluralForm form) {
    switch (form) {
        case F::One: return "_one";
        case F::Few: return "_few";
        case F::Other: break;
    }
    return "";
}

std::string Localization_TranslateCount(std::string_view baseKey, int64_t count) {
    return Localization_TranslateCount(baseKey, count, GameVars::GetCurrentLanguage());
}

std::string Localization_TranslateCount(std::string_view baseKey, int64_t count, Localization_Language language) {
    const std::string_view suffix = Localization_PluralSuffix(Localization_PluralFormOf(language, count));
    if (!suffix.empty()) {
        const std::string key = std::string(baseKey) + std::string(suffix);
        // An unknown key comes back as itself: no such row, use the base one.
        std::string text = LocalizationDatabase::TranslateString(key, language);
        if (text != key) return text;
    }
    return LocalizationDatabase::TranslateString(baseKey, language);
}
