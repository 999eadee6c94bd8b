// The remembered window: its text form in the settings file and how a stored
// placement is fitted to the displays there are at the next start.
#include <gtest/gtest.h>

#include <ostream>

#include "core/WindowPlacement.h"

namespace core {
// Checks that a window placement survives being written as text and read back, that malformed text
// is refused, and that a stored placement is fitted to the displays present. The fitting cases are
// a table run through one parameterised test. The printer sits in the type's own namespace, where
// GoogleTest looks for it, and adds the centred flag because the five-field text does not show it.
void PrintTo(const WindowPlacement& p, std::ostream* os) { *os << toText(p) << (p.centred ? " centred" : ""); }
}  // namespace core

namespace {
using core::DisplayBounds;
using core::fitToDisplays;
using core::parseWindowPlacement;
using core::WindowPlacement;

TEST(WindowPlacement, TextRoundTrips) {
    // The second placement has a negative x, as on a monitor left of the primary one, so the minus
    // sign must survive too.
    for (const WindowPlacement& p : {WindowPlacement{120, 80, 540, 960, false}, WindowPlacement{-1900, 0, 1080, 1920, true}}) {
        auto back = parseWindowPlacement(core::toText(p));
        ASSERT_TRUE(back) << core::toText(p);
        EXPECT_EQ(*back, p);
    }
    EXPECT_EQ(core::toText({10, 20, 300, 500, true}), "10,20,300,500,1");
}

TEST(WindowPlacement, MalformedTextIsRefused) {
    // Among the refused texts are a missing field, a last field that is neither 0 nor 1, a
    // trailing comma, a trailing space, wrong separators and a number too large for 32 bits.
    for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5", "1,2,3,4,1,", "a,2,3,4,0", "1,2,3,4,0 ", "1;2;3;4;0",
                            "99999999999,0,540,960,0"})
        EXPECT_FALSE(parseWindowPlacement(bad)) << '"' << bad << '"';
}

struct FitCase {
    const char* what;
    WindowPlacement stored;
    std::vector<DisplayBounds> displays;
    WindowPlacement expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, FitsTheDisplays) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitToDisplays(c.stored, c.displays), c.expected) << c.what;
}

const std::vector<DisplayBounds> kOne{{0, 0, 1920, 1080}};
// The second display begins where the first ends, so a window at x = 2000 lies 80 pixels into it.
const std::vector<DisplayBounds> kTwo{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};

// The fifth value is full screen and a sixth, where given, is centred. The centred cases keep
// their stored position and size and only gain that flag. Tests are named by index because the
// descriptions hold spaces and colons, which test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    ::testing::Values(
        FitCase{"on screen: kept", {100, 50, 540, 960, false}, kOne, {100, 50, 540, 960, false}},
        FitCase{"full screen kept", {100, 50, 540, 960, true}, kOne, {100, 50, 540, 960, true}},
        FitCase{"on the second monitor", {2000, 100, 600, 1000, false}, kTwo, {2000, 100, 600, 1000, false}},
        FitCase{"second monitor gone: centred", {2000, 100, 600, 1000, false}, kOne, {2000, 100, 600, 1000, false, true}},
        FitCase{"title bar above the screen: centred", {100, -40, 540, 960, false}, kOne, {100, -40, 540, 960, false, true}},
        FitCase{"tiny: grown to the smallest playable", {10, 10, 20, 30, false}, kOne, {10, 10, 270, 480, false}},
        FitCase{"huge: shrunk to the largest display", {0, 0, 9000, 9000, false}, kTwo, {0, 0, 2560, 1440, false}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
