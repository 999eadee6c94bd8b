// The command-line overrides of the clock and the language.
#include <gtest/gtest.h>

#include <thread>

#include "core/Device.h"
#include "core/EngineSetup.h"
#include "core/Time.h"

using namespace core::device;

// Covers strict parsing of UTC text, the language lookups by name and by code, and a clock that
// can be replaced. The parser also supplies the start time for the clock test, where the override
// advances either with simulated frames or with real time.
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
    // One day and one second after the epoch: 86400 + 1 = 86401.
    EXPECT_EQ(parseUtc("1970-01-02T00:00:01Z")->time_since_epoch(), seconds(86401));
}

TEST(DeviceTest, LanguageNamesAndCodes) {
    EXPECT_EQ(canonicalLanguageName("korean"), "Korean");
    EXPECT_EQ(canonicalLanguageName("PORTUGUESE"), "Portuguese");
    EXPECT_EQ(canonicalLanguageName("Klingon"), "");
    EXPECT_EQ(languageNameFromCode("ko"), "Korean");
    // The region after the underscore does not stop the match; an unknown code gives an empty
    // string.
    EXPECT_EQ(languageNameFromCode("pt_BR"), "Portuguese");
    EXPECT_EQ(languageNameFromCode("xx"), "");
}

// A headless run one second before midnight: the day changes when the
// simulated frames pass it, not when the machine has been slow.
TEST(DeviceTest, OverriddenClockFollowsTheGameClockOrTheWall) {
    using namespace std::chrono;
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    const auto start = *parseUtc("2024-01-01T23:59:59Z");
    setUtcNowOverride(start, OverrideAdvance::GameTime);
    // Longer than the one second left before midnight, so a clock following real time would
    // already show the next day.
    std::this_thread::sleep_for(milliseconds(1100));
    EXPECT_EQ(utcNow(), start) << "no frame ran: no time passed";
    engine->runFrames(30);  // half a second
    EXPECT_NEAR(duration<double>(utcNow() - start).count(), 0.5, 1e-6);
    // 30 + 31 = 61 frames at 60 a second is about 1.017 s, just past midnight.
    engine->runFrames(31);
    EXPECT_GT(utcNow(), *parseUtc("2024-01-02T00:00:00Z"));

    setUtcNowOverride(start, OverrideAdvance::WallTime);
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_GE(utcNow() - start, milliseconds(50));
    // The override is set through a free function, not on the engine, so it is cleared here
    // explicitly.
    setUtcNowOverride(std::nullopt);
}
