#pragma once
// Plural forms: which wording a language uses for a count of something, and
// the string-table text for that count.
//
// A text that follows a number ("3 keys left") has one row per wording:
//   <base>        the general form ("loctxt_keys_remaining": "keys left",
//                 Russian "ключей осталось" for 0, 5-20, 25 ...)
//   <base>_one    the form for one (and, by the language's rule, 21, 31 ...
//                 in Russian; 0 and 1 in French)
//   <base>_few    the form for a few (Russian and Czech 2-4, Russian also
//                 22-24 ...: "ключа осталось", "klíče zbývají")
// Every language has all three cells filled; where a language has no such
// form its cell repeats the general one. A missing _one or _few row falls
// back to the base row, so a new counted text can start with one row.
//
//   label.text = std::to_string(n) + " " + Localization_TranslateCount("loctxt_keys_remaining", n);
//
// Rules follow the usual plural categories for whole numbers; "many" of
// Russian and Czech is the general form.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Localization_Language.h"

enum class Localization_PluralForm { One, Few, Other };

// The form `language` uses after the whole number `count` (negative counts
// are read as their size).
Localization_PluralForm Localization_PluralFormOf(Localization_Language language, int64_t count);

// The row suffix of a form: "_one", "_few", "" for the general form.
std::string_view Localization_PluralSuffix(Localization_PluralForm form);

// The text of `baseKey` for `count`, in the current language / in `language`.
std::string Localization_TranslateCount(std::string_view baseKey, int64_t count);
std::string Localization_TranslateCount(std::string_view baseKey, int64_t count, Localization_Language language);
