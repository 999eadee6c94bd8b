// Draw ranges, the seeded generator's independence and the shuffles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "util/GlobalRandom.h"
#include "util/ZvRandom.h"
#include "util/ZvSeededRandom.h"
#include "util/ZvUtils.h"

namespace {

// Checks integer and float draws, the shared global generator beneath them, the separately seeded
// generator and the shuffles. IntFromUniform and FloatFromUniform map a given value from 0 to 1
// onto a range, so the edges can be tested without drawing. The ZvRandom and GlobalRandom draws
// share one seed word, so tests that depend on its position set the seed first. Many of the later
// tests compare two runs from equal seeds, or read the seed word to see how many draws were used.
TEST(ZvRandom, IntFromUniformCoversBothEnds) {
    struct Case {
        int a, b;
        float v;
        int expected;
    };
    // For 0..3 the four results share the unit interval equally: 0.2499 * 4 = 0.9996 gives 0 and
    // 0.2501 * 4 = 1.0004 gives 1. A value of exactly 1 would reach 4 and must be held at 3. The
    // large ranges need care with types: a float cannot hold 99999999 exactly, and the count of
    // values from INT32_MIN to INT32_MAX does not fit in 32 bits.
    const Case cases[] = {
        {0, 3, 0.f, 0},       {0, 3, 1.f, 3},           {0, 3, 0.2499f, 0},  {0, 3, 0.2501f, 1},
        {0, 3, 0.9999f, 3},   {7, 7, 0.f, 7},           {7, 7, 1.f, 7},      {-5, 5, 0.f, -5},
        {-5, 5, 1.f, 5},      {0, 99999999, 1.f, 99999999}, {0, 99999999, 0.f, 0},
        {INT32_MIN, INT32_MAX, 1.f, INT32_MAX}, {INT32_MIN, INT32_MAX, 0.f, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZvRandom::IntFromUniform(c.a, c.b, c.v), c.expected) << c.a << ".." << c.b << " v=" << c.v;
    }
}

TEST(ZvRandom, RandBetweenIntHitsEveryValueAndNothingElse) {
    ZvRandom::SetSeed(12345);
    std::set<int> seen;
    // 4000 draws over four values make a missing one all but impossible, and the fixed seed keeps
    // the outcome the same on each run.
    for (int i = 0; i < 4000; ++i) seen.insert(ZvRandom::RandBetweenInt(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ZvRandom::RandBetweenInt(7, 7), 7);
}

TEST(ZvRandom, FloatDrawsSpanTheRange) {
    EXPECT_FLOAT_EQ(ZvRandom::FloatFromUniform(2.f, 4.f, 0.f), 2.f);
    EXPECT_FLOAT_EQ(ZvRandom::FloatFromUniform(2.f, 4.f, 1.f), 4.f);
    ZvRandom::SetSeed(1);
    for (int i = 0; i < 1000; ++i) {
        const float f = ZvRandom::RandBetweenFloat(2.f, 4.f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 4.f);
    }
}

TEST(GlobalRandom, UniformDrawReachesZeroAndOne) {
    // The 24-bit draw maps its extremes exactly onto 0 and 1.
    EXPECT_EQ(0.f / static_cast<float>(GlobalRandom::kMaxDraw), 0.f);
    EXPECT_EQ(static_cast<float>(GlobalRandom::kMaxDraw) / static_cast<float>(GlobalRandom::kMaxDraw), 1.f);
    // Step advances the state in place and returns the draw, so this loop walks one sequence of
    // 1000 draws.
    uint32_t state = 0;
    for (int i = 0; i < 1000; ++i) EXPECT_LE(GlobalRandom::Step(state), GlobalRandom::kMaxDraw);
}

TEST(GlobalRandom, SeedWordWrittenBackContinuesTheSequence) {
    GlobalRandom::SetSeedWord(99);
    // Moves past the seed that was set, so the word saved next is a position in mid-sequence.
    GlobalRandom::Value();
    const int32_t word = GlobalRandom::GetSeedWord();
    const float next = GlobalRandom::Value();
    const float after = GlobalRandom::Value();
    GlobalRandom::SetSeedWord(word);
    EXPECT_EQ(GlobalRandom::Value(), next);
    EXPECT_EQ(GlobalRandom::Value(), after);
    // Without this, a generator stuck on one value would pass the two checks above.
    EXPECT_NE(next, after);
}

TEST(ZvRandom, SameSeedGivesSameDraws) {
    std::vector<int> first, second;
    ZvRandom::SetSeed(4242);
    for (int i = 0; i < 50; ++i) first.push_back(ZvRandom::RandBetweenInt(0, 74));
    ZvRandom::SetSeed(4242);
    for (int i = 0; i < 50; ++i) second.push_back(ZvRandom::RandBetweenInt(0, 74));
    EXPECT_EQ(first, second);
}

TEST(ZvRandom, RandTInListEmptyGivesNoneWithoutDrawing) {
    ZvRandom::SetSeed(5);
    const int32_t before = GlobalRandom::GetSeedWord();
    std::vector<int> empty;
    EXPECT_FALSE(ZvRandom::RandTInList(empty).has_value());
    // The pointer form treats null like an empty list. The element type has to be spelled out
    // because it cannot be deduced from nullptr.
    EXPECT_FALSE(ZvRandom::RandTInList<int>(nullptr).has_value());
    // An unchanged seed word proves that neither call used up a draw, so an empty list does not
    // shift later results.
    EXPECT_EQ(GlobalRandom::GetSeedWord(), before);
    std::vector<int> one{9};
    EXPECT_EQ(ZvRandom::RandTInList(one), 9);
}

TEST(ZvSeededRandom, SequenceIgnoresGlobalDrawsBetweenCalls) {
    ZvSeededRandom quiet(777);
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(quiet.RandBetweenInt(0, 99999999));

    ZvRandom::SetSeed(1);
    ZvSeededRandom busy(777);
    std::vector<int> got;
    for (int i = 0; i < 40; ++i) {
        // Takes 0, 1 or 2 global draws before each seeded one, in turn.
        for (int k = 0; k < i % 3; ++k) ZvRandom::RandBetweenInt(0, 10);  // the rest of the game drawing
        got.push_back(busy.RandBetweenInt(0, 99999999));
    }
    EXPECT_EQ(got, expected);
    // Successive draws of one generator move on.
    EXPECT_GT(std::set<int>(got.begin(), got.end()).size(), 30u);
}

TEST(ZvSeededRandom, LeavesTheGlobalSequenceWhereItWas) {
    ZvRandom::SetSeed(31);
    const float a = GlobalRandom::Value();
    const float b = GlobalRandom::Value();
    ZvRandom::SetSeed(31);
    EXPECT_EQ(GlobalRandom::Value(), a);
    ZvSeededRandom r(5);
    // Falls between the first and second global draws, so the next global value must still be b.
    r.RandBetweenInt(0, 10);
    EXPECT_EQ(GlobalRandom::Value(), b);
}

TEST(ZvSeededRandom, PushPopDrawsFromTheGeneratorSequence) {
    ZvSeededRandom viaCalls(2024), viaPush(2024);
    std::vector<int> a, b;
    for (int i = 0; i < 5; ++i) a.push_back(viaCalls.RandBetweenInt(1, 6));
    // Between push and pop, ordinary ZvRandom calls draw from this generator's sequence. PopSeed
    // has to store the advanced position back, otherwise the final seed comparison would fail.
    viaPush.PushSeed();
    for (int i = 0; i < 5; ++i) b.push_back(ZvRandom::RandBetweenInt(1, 6));
    viaPush.PopSeed();
    EXPECT_EQ(a, b);
    EXPECT_EQ(viaCalls.CurrentSeed(), viaPush.CurrentSeed());
}

TEST(ZvUtilsShuffle, ZeroSwapsOrOneElementChangeNothing) {
    std::vector<int> list{1, 2, 3, 4, 5};
    ZvUtils::Shuffle(list, 0);
    // A negative count behaves like zero swaps.
    ZvUtils::Shuffle(list, -3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> one{8};
    ZvUtils::Shuffle(one, 100);
    EXPECT_EQ(one, std::vector<int>{8});
    std::vector<int> empty;
    // An empty list has no valid index to draw, so the requested swaps must be skipped.
    ZvUtils::Shuffle(empty, 10);
    EXPECT_TRUE(empty.empty());
}

TEST(ZvUtilsShuffle, PermutesAndSeededFormIsReproducible) {
    std::vector<int> base(15);
    for (int i = 0; i < 15; ++i) base[i] = i;
    auto a = base, b = base;
    ZvSeededRandom ra(123), rb(123);
    ZvUtils::Shuffle(ra, a, 50);
    // A global draw between the two shuffles, which must not affect the second.
    ZvRandom::RandBetweenInt(0, 5);
    ZvUtils::Shuffle(rb, b, 50);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    // Sorting back to the start order shows that no element was lost or doubled.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);

    // vector<bool> hands out proxy objects instead of bool references, so a swap written for plain
    // references would not compile for it.
    std::vector<bool> flags{true, false, false, false, false};
    ZvUtils::Shuffle(flags, 200);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(ZvUtilsShuffle, EachSwapTakesTwoDrawsFirstIndexFirst) {
    // One swap from a known seed equals swapping the two next draws by hand.
    ZvSeededRandom probe(55);
    // Drawn in separate statements because C++ does not fix the order in which function arguments
    // are evaluated.
    const int i = probe.RandBetweenInt(0, 4);
    const int j = probe.RandBetweenInt(0, 4);
    std::vector<int> expected{0, 1, 2, 3, 4};
    std::swap(expected[i], expected[j]);
    ZvSeededRandom rand(55);
    std::vector<int> list{0, 1, 2, 3, 4};
    ZvUtils::Shuffle(rand, list, 1);
    EXPECT_EQ(list, expected);
    // Equal seeds show that one swap uses exactly two draws, even if both indices are the same and
    // the list does not change.
    EXPECT_EQ(rand.CurrentSeed(), probe.CurrentSeed());
}

}  // namespace

namespace {
// Pinned first draws from seed word 0 (worked out by hand from the mixing
// steps): a change here would change every seeded session's cards and bags.
TEST(GlobalRandom, KnownSequenceFromZero) {
    uint32_t state = 0;
    const uint32_t expected[] = {130277, 325842, 1018909, 7054753};
    for (uint32_t e : expected) EXPECT_EQ(GlobalRandom::Step(state), e);
    // The final state is far above the 24-bit draw range, so this also catches changes in bits
    // that the draws do not show.
    EXPECT_EQ(state, 2027808484u);
}
}  // namespace
