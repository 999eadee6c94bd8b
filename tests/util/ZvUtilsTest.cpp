// Counters, time texts, ordinals and range maps.
#include <gtest/gtest.h>

#include <vector>

#include "util/ZvUtils.h"

namespace {

// Checks the counters that step a number towards a target, then the time texts, ordinals, range
// maps and two small lookup and activation helpers. UpdateIntIncrementer changes its argument in
// place and returns false once there is nothing left to do, so this helper calls it in a loop and
// collects the values passed through. The other tests mostly compare fixed inputs with fixed
// results and share no state.
std::vector<int> runIncrementer(int from, int to) {
    std::vector<int> steps;
    int v = from;
    while (ZvUtils::UpdateIntIncrementer(v, to)) {
        steps.push_back(v);
        // Ends the loop if a counter never reaches its target, so the test fails on the comparison
        // instead of hanging.
        if (steps.size() > 100) break;
    }
    return steps;
}

TEST(ZvUtilsIncrementer, IntStepsTowardTarget) {
    // From 0 to 25 the steps are 10 while more than 10 remains, then 1. Going down from 30,
    // exactly 10 remains at 10, so single steps begin there.
    EXPECT_EQ(runIncrementer(0, 25), (std::vector<int>{10, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(runIncrementer(30, 0), (std::vector<int>{20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    struct Case {
        int from, to, firstStep;
    };
    // The step is the largest power of ten strictly below the remaining distance, and at least 1:
    // 101 gives 100 but 100 gives only 10. Counting down uses the same sizes with a minus sign.
    const Case cases[] = {{0, 12345, 10000}, {0, 10, 1}, {0, 11, 10}, {0, 101, 100}, {0, 100, 10},
                          {0, 1001, 1000},   {0, 10001, 10000}, {500, 0, -100}};
    for (const Case& c : cases) {
        int v = c.from;
        EXPECT_TRUE(ZvUtils::UpdateIntIncrementer(v, c.to));
        EXPECT_EQ(v - c.from, c.firstStep) << c.from << "->" << c.to;
    }
    int same = 7;
    EXPECT_FALSE(ZvUtils::UpdateIntIncrementer(same, 7));
    EXPECT_EQ(same, 7);
}

TEST(ZvUtilsIncrementer, FloatNeverPassesTarget) {
    float v = 0.f;
    EXPECT_TRUE(ZvUtils::UpdateFloatIncrementer(v, 12.5f));
    EXPECT_FLOAT_EQ(v, 10.f);
    // Three calls cover the remaining 2.5, which fits 11, 12 and a last step cut short at 12.5.
    EXPECT_TRUE(ZvUtils::UpdateFloatIncrementer(v, 12.5f));
    EXPECT_TRUE(ZvUtils::UpdateFloatIncrementer(v, 12.5f));
    EXPECT_TRUE(ZvUtils::UpdateFloatIncrementer(v, 12.5f));
    EXPECT_FLOAT_EQ(v, 12.5f);
    EXPECT_FALSE(ZvUtils::UpdateFloatIncrementer(v, 12.5f));
}

TEST(ZvUtilsTime, FormatsTable) {
    using F = ZvUtils::TimeStringFormat;
    struct Case {
        float t;
        F f;
        const char* text;
    };
    // Tenths are cut off, not rounded: 59.95 stays 0:59.9 and never shows as 1:00.0. In the minute
    // form 65.37 splits into 1 minute and 5.37 seconds, with the seconds padded to two digits. A
    // format value outside the known ones gives an empty text.
    const Case cases[] = {
        {5.f, F::Format_0_0, "5.0"},        {12.37f, F::Format_0_0, "12.3"},   {0.f, F::Format_0_0, "0.0"},
        {65.37f, F::Format_0_00_0, "1:05.3"}, {59.95f, F::Format_0_00_0, "0:59.9"},
        {125.99f, F::Format_0_00_0, "2:05.9"}, {3.2f, F::Format_0_00_0, "0:03.2"},
        {600.f, F::Format_0_00_0, "10:00.0"}, {5.f, static_cast<F>(7), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ZvUtils::FloatToTimeString(c.t, c.f), c.text) << c.t;
}

TEST(ZvUtilsTime, AppendKeepsWhatIsThere) {
    std::string sb = "Time: ";
    ZvUtils::AppendFloatToTimeString(sb, 7.5f, ZvUtils::TimeStringFormat::Format_0_0);
    EXPECT_EQ(sb, "Time: 7.5");
}

TEST(ZvUtilsOrdinal, CardinalStrings) {
    // The input counts from zero, so 0 is "1st". Places ending in 11, 12 or 13 take "th" even
    // above one hundred: 110 is "111th", while 120 is "121st".
    const std::pair<int, const char*> cases[] = {
        {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {10, "11th"}, {11, "12th"}, {12, "13th"},
        {20, "21st"}, {21, "22nd"}, {22, "23rd"}, {30, "31st"}, {42, "43rd"}, {49, "50th"}, {50, "51st"},
        {51, "52nd"}, {99, "100th"}, {100, "101st"}, {110, "111th"}, {111, "112th"}, {120, "121st"}, {1000, "1001st"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(ZvUtils::GetCardinalString(n), text) << n;
    // Negative input still yields a suffix. The result is a C string, so its text is compared and
    // not its address.
    EXPECT_STREQ(ZvUtils::GetPlacePostfixString(-4), "st");
    EXPECT_STREQ(ZvUtils::GetPlacePostfixString(70), "st");
}

TEST(ZvUtilsScale, MapsAndLimits) {
    // An input range of zero width returns the lower output bound, avoiding a division by zero.
    EXPECT_EQ(ZvUtils::ScaleTo(0, 1, 5, 5, 123.f), 0.f);
    EXPECT_EQ(ZvUtils::ScaleToPreLimit(3, 1, 5, 5, 123.f), 3.f);
    // The arguments are output range, input range, then value. ScaleTo carries on past the ends,
    // so 2 on 0..1 becomes 20, while ScaleToPreLimit first limits the input to 1 and gives 10.
    EXPECT_FLOAT_EQ(ZvUtils::ScaleTo(0, 10, 0, 1, 2), 20.f);
    EXPECT_FLOAT_EQ(ZvUtils::ScaleToPreLimit(0, 10, 0, 1, 2), 10.f);
    EXPECT_FLOAT_EQ(ZvUtils::ScaleToPreLimit(0, 10, 0, 1, -2), 0.f);
    EXPECT_FLOAT_EQ(ZvUtils::ScaleTo(10, 20, 2, 4, 3), 15.f);
    float v = 5.f;
    ZvUtils::LimitFloat(0, 1, v);
    EXPECT_EQ(v, 1.f);
    v = -5.f;
    ZvUtils::LimitFloat(0, 1, v);
    EXPECT_EQ(v, 0.f);
    v = 0.5f;
    ZvUtils::LimitFloat(0, 1, v);
    EXPECT_EQ(v, 0.5f);
}

TEST(ZvUtilsAnim, StateByIndex) {
    std::vector<std::string> states{"Intro", "Idle"};
    EXPECT_EQ(*ZvUtils::GetAnimStateByIndex(states, 0), "Intro");
    EXPECT_EQ(*ZvUtils::GetAnimStateByIndex(states, 1), "Idle");
    EXPECT_EQ(ZvUtils::GetAnimStateByIndex(states, 2), nullptr);
    // A negative index must be caught before it is used as an unsigned position, where it would
    // become huge.
    EXPECT_EQ(ZvUtils::GetAnimStateByIndex(states, -1), nullptr);
}

struct FakeObject {
    bool active = false;
    // Counts calls even when the value stays the same, so a redundant call can be told from a
    // skipped one.
    int calls = 0;
    bool activeSelf() const { return active; }
    void setActive(bool a) {
        active = a;
        ++calls;
    }
};

TEST(ExtensionMethods, SetActiveCachedSkipsNoChange) {
    FakeObject go;
    // The object starts inactive, so this request changes nothing and must not reach setActive.
    ExtensionMethods::SetActiveCached(go, false);
    EXPECT_EQ(go.calls, 0);
    ExtensionMethods::SetActiveCached(go, true);
    ExtensionMethods::SetActiveCached(go, true);
    EXPECT_EQ(go.calls, 1);
    EXPECT_TRUE(go.active);
}

}  // namespace
