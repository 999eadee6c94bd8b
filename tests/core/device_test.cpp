// The command-line overrides of the clock and the language.
#include <gtest/gtest.h>

#include "core/Device.h"

using namespace core::device;

TEST(DeviceTest, UtcTextMustBeExact) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"2026-12-22T18:30:05Z", true},  {"2024-02-29T00:00:00Z", true},
                 {"2023-02-29T00:00:00Z", false}, {"2024-05-01T10:00:00Zjunk", false},
                 {"2024-5-01T10:00:00Z", false},  {"2024-05-01T24:00:00Z", false},
                 {"2024-05-01 10:00:00Z", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(parseUtc(c.text).has_value(), c.ok) << c.text;
    using namespace std::chrono;
    EXPECT_EQ(parseUtc("1970-01-02T00:00:01Z")->time_since_epoch(), seconds(86401));
}

TEST(DeviceTest, LanguageNamesAndCodes) {
    EXPECT_EQ(canonicalLanguageName("korean"), "Korean");
    EXPECT_EQ(canonicalLanguageName("PORTUGUESE"), "Portuguese");
    EXPECT_EQ(canonicalLanguageName("Klingon"), "");
    EXPECT_EQ(languageNameFromCode("ko"), "Korean");
    EXPECT_EQ(languageNameFromCode("pt_BR"), "Portuguese");
    EXPECT_EQ(languageNameFromCode("xx"), "");
}
