// Keyframed curves (Hermite segments, tangent helpers, wrap modes) and gradients.
#include <gtest/gtest.h>

#include "core/anim/AnimationCurve.h"
#include "core/anim/Gradient.h"

using namespace core;

// Checks curve evaluation between and outside keys, then colour gradients, as plain value objects
// with no engine. Keys are written as time, value, in-tangent and out-tangent, and the helpers
// linear(), smooth() and steps() fill in the tangents from time and value alone. The expected
// numbers are worked out by hand from the segment formula or the wrap period.
TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
    // Flat tangents: the classic smoothstep 3s^2 - 2s^3 between 0 and 1.
    AnimationCurve flat({{0, 0, 0, 0}, {2, 1, 0, 0}});
    // The segment is 2 long, so t = 0.5 is s = 0.25, with s squared 0.0625 and s cubed 0.015625.
    EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(flat.evaluate(1.f), 0.5f);
    // Matching slopes make a straight line.
    AnimationCurve line({{0, 0, 0.5f, 0.5f}, {2, 1, 0.5f, 0.5f}});
    for (float t : {0.f, 0.3f, 1.f, 1.7f, 2.f}) EXPECT_NEAR(line.evaluate(t), t * 0.5f, 1e-5f);
    // A steep out-tangent overshoots before settling.
    AnimationCurve pop({{0, 0, 0, 8}, {1, 1, 0, 0}});
    // Halfway, the value is the mean of the ends plus an eighth of the tangent difference: 0.5 + 8
    // / 8 = 1.5.
    EXPECT_GT(pop.evaluate(0.5f), 1.f);
}

TEST(AnimationCurve, TangentHelpersAndSteps) {
    auto lin = AnimationCurve::linear({{0, 0}, {1, 10}, {3, 0}});
    EXPECT_FLOAT_EQ(lin.evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(lin.evaluate(2.f), 5);
    auto smooth = AnimationCurve::smooth({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_FLOAT_EQ(smooth.keys()[1].outTangent, 0);  // neighbours level: flat at the peak
    EXPECT_LE(smooth.evaluate(0.9f), 1.f);
    auto steps = AnimationCurve::steps({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_FLOAT_EQ(steps.evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(steps.evaluate(1.f), 1);
    EXPECT_FLOAT_EQ(steps.evaluate(1.5f), 1);
    // Keys stay sorted, a key at an existing time replaces it.
    AnimationCurve c;
    c.addKey({2, 5});
    c.addKey({0, 1});
    // The returned value is the key's index in sorted order. The replaced key keeps its place, so
    // the count stays at 2.
    EXPECT_EQ(c.addKey({2, 7}), 1);
    EXPECT_EQ(c.length(), 2u);
    EXPECT_FLOAT_EQ(c.evaluate(5), 7);
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::constant(3).evaluate(-4), 3);
}

namespace {
struct WrapCase {
    CurveWrap mode;
    float t;
    float expected;
};
}  // namespace
class CurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurveWrapTest, OutsideTheKeys) {
    auto c = AnimationCurve::linear({{1, 0}, {3, 2}});  // value = t - 1 on [1, 3]
    c.preWrap = c.postWrap = GetParam().mode;
    EXPECT_NEAR(c.evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CurveWrapTest,
    ::testing::Values(WrapCase{CurveWrap::Clamp, 0, 0}, WrapCase{CurveWrap::Clamp, 9, 2},
                      WrapCase{CurveWrap::Loop, 3.5f, 0.5f}, WrapCase{CurveWrap::Loop, 0.5f, 1.5f},
                      WrapCase{CurveWrap::Loop, 7.25f, 0.25f},
                      WrapCase{CurveWrap::PingPong, 3.5f, 1.5f},   // coming back
                      WrapCase{CurveWrap::PingPong, 5.5f, 0.5f},   // forward again
                      WrapCase{CurveWrap::PingPong, 0.5f, 0.5f}));  // before the start: mirrored

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
    EXPECT_EQ(g.evaluate(0), Color(1, 0, 0, 1));
    const Color mid = g.evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1);
    // Halfway between the alpha keys at 0.5 and 1. The colour keys have no key at 0.5, so each
    // track finds its own segment.
    EXPECT_FLOAT_EQ(g.evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(g.evaluate(2), Color(0, 0, 1, 0));  // clamped
    EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
}

TEST(Gradient, FixedModeHoldsTheNextKey) {
    Gradient g({{Color(1, 0, 0), 0.25f}, {Color(0, 1, 0), 0.75f}}, {}, Gradient::Mode::Fixed);
    EXPECT_EQ(g.evaluate(0.1f), Color(1, 0, 0));
    // Fixed mode takes the first key at or after t: 0.5 skips the key at 0.25 and gets the one at
    // 0.75. Past the last key, that key holds.
    EXPECT_EQ(g.evaluate(0.5f), Color(0, 1, 0));
    EXPECT_EQ(g.evaluate(0.75f), Color(0, 1, 0));
    EXPECT_EQ(g.evaluate(0.9f), Color(0, 1, 0));
}
