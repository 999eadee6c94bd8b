// Plural forms: each language's rule for whole numbers, and counted texts
// picking their row from the shipped table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "localization/Localization_Plural.h"
#include "progress/GameVars.h"

namespace {

using L = Localization_Language;
using F = Localization_PluralForm;

TEST(PluralRules, FormsByLanguageAndCount) {
    struct Case {
        L language;
        int64_t count;
        F form;
    };
    // Russian goes by the last digits: 1, 21 and 1001 are One, 2 to 4 and 22 are Few, but 11, 12,
    // 14 and 111 are Other. Czech looks at the whole number, so 22 is Other there although 2 is
    // Few. A negative count goes by its size (-3 is Few). INT64_MIN has no positive counterpart in
    // int64_t and still must give an answer: its digits end in 08, so Other. L::Max is no language
    // and gets Other.
    const Case cases[] = {
        {L::English, 0, F::Other},  {L::English, 1, F::One},    {L::English, 2, F::Other},
        {L::English, 21, F::Other}, {L::German, 1, F::One},     {L::German, 3, F::Other},
        {L::French, 0, F::One},     {L::French, 1, F::One},     {L::French, 2, F::Other},
        {L::Russian, 0, F::Other},  {L::Russian, 1, F::One},    {L::Russian, 2, F::Few},
        {L::Russian, 4, F::Few},    {L::Russian, 5, F::Other},  {L::Russian, 11, F::Other},
        {L::Russian, 12, F::Other}, {L::Russian, 14, F::Other}, {L::Russian, 21, F::One},
        {L::Russian, 22, F::Few},   {L::Russian, 111, F::Other}, {L::Russian, 1001, F::One},
        {L::Russian, -3, F::Few},   {L::Czech, 0, F::Other},    {L::Czech, 1, F::One},
        {L::Czech, 2, F::Few},      {L::Czech, 4, F::Few},      {L::Czech, 5, F::Other},
        {L::Czech, 22, F::Other},   {L::Korean, 1, F::Other},   {L::Korean, 3, F::Other},
        {L::Russian, INT64_MIN, F::Other}, {L::Max, 1, F::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization_PluralFormOf(c.language, c.count), c.form)
            << static_cast<int>(c.language) << " / " << c.count;
}

TEST(PluralRules, CountedTextsPickTheirRow) {
    struct Case {
        L language;
        int64_t count;
        const char* text;
    };
    // The same base key is asked for with each count, and the plural form picks the row. French
    // treats 0 as singular, and Korean has one text for all counts listed here.
    const Case cases[] = {
        {L::Russian, 1, "ключ остался"},    {L::Russian, 3, "ключа осталось"}, {L::Russian, 5, "ключей осталось"},
        {L::Russian, 21, "ключ остался"},   {L::Russian, 0, "ключей осталось"}, {L::Czech, 1, "klíč zbývá"},
        {L::Czech, 3, "klíče zbývají"},     {L::Czech, 7, "klíčů zbývá"},      {L::English, 1, "key left"},
        {L::English, 3, "keys left"},       {L::French, 0, "clé restante"},     {L::Korean, 3, "열쇠 남음"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization_TranslateCount("loctxt_keys_remaining", c.count, c.language), c.text)
            << static_cast<int>(c.language) << " / " << c.count;
    EXPECT_EQ(Localization_TranslateCount("loctxt_picks_remaining", 2, L::Czech), "dílky zbývají");
    // 24 ends in 4 and lies outside 12 to 14, so it takes the Few row, as 3 would.
    EXPECT_EQ(Localization_TranslateCount("loctxt_picks_remaining", 24, L::Russian), "фрагмента осталось");
    // A counted text with only its base row uses it for every count.
    EXPECT_EQ(Localization_TranslateCount("loctxt_level", 3, L::Russian), "Уровень");
    const L saved = GameVars::GetCurrentLanguage();
    GameVars::SetCurrentLanguage(L::Czech);
    // Without a language argument the current language decides, so Czech has to be set first and
    // the old language put back afterwards.
    EXPECT_EQ(Localization_TranslateCount("loctxt_keys_remaining", 2), "klíče zbývají");
    GameVars::SetCurrentLanguage(saved);
}

}  // namespace
