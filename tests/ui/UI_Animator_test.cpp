// UI animator: channel clocks, start delay, loops, additive scale, the
// button gate, stopping, and the sequencer's timed starts.
#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSetup.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "ui/UI_Animator.h"

namespace {

// Drives one animator by hand: no engine or scene runs, so time passes only through the Advance()
// calls and each expected value follows from their sum.
class AnimatorTest : public ::testing::Test {
protected:
    // Must stay above anim, which is a reference to a component added to this object while the
    // fixture is constructed.
    core::GameObject go{"element"};
    UI_Animator& anim = go.addComponent<UI_Animator>();

    void UseScale(core::AnimationCurve curve, AnimatorTimeOptions t = {}) {
        anim.usingScale = true;
        anim.scaleCurve = std::move(curve);
        anim.scaleTimeOptions = t;
    }
    // Spends the frame that ends the start delay, because that frame evaluates nothing. Without
    // the Advance(0.f), a test's first real time step would be lost.
    void Begin() {
        anim.start();
        anim.InitFromController(true);
        anim.Advance(0.f);  // the start delay of 0 ends on the first frame
    }
};

TEST(AnimatorClock, ZeroLengthChannelRestsAtItsStartOrEnd) {
    for (bool forwards : {true, false}) {
        core::GameObject go("e");
        auto& a = go.addComponent<UI_Animator>();
        a.usingRotation = true;
        a.rotationCurve = core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 90.f}});
        // With no length there is no progress to divide out, so the channel must rest at one end
        // of the curve: 0 degrees forwards, 90 backwards, however often it is advanced.
        a.rotationTimeOptions.totalTime = 0.f;
        a.InitFromController(forwards);
        for (int i = 0; i < 3; ++i) a.Advance(0.25f);
        EXPECT_FLOAT_EQ(go.localRotation(), forwards ? 0.f : 90.f) << "forwards " << forwards;
    }
}

TEST(AnimatorClock, NonLoopingPassClampsAtItsEnd) {
    UI_AnimatorTimeControl c;
    // The options are the length of a pass, whether it loops, and the delay between loops.
    c.DoInit(AnimatorTimeOptions{1.f, false, 0.f});
    for (int i = 0; i < 3; ++i) c.DoUpdate(0.3f);
    // The steps add up to 1.2 s, which must stop at the pass length of 1.
    c.DoUpdate(0.3f);
    EXPECT_FLOAT_EQ(c.timer, 1.f);
    EXPECT_FLOAT_EQ(c.Progress(), 1.f);
}

TEST(AnimatorClock, LoopDelayRestsAtTheStartAndTheOvershootCarries) {
    UI_AnimatorTimeControl c;
    c.DoInit(AnimatorTimeOptions{1.f, true, 0.5f});
    c.DoUpdate(0.9f);
    c.DoUpdate(0.3f);  // ends the pass 0.2 s over
    EXPECT_EQ(c.state, 1);
    EXPECT_NEAR(c.timer, 0.2f, 1e-5f);
    c.DoUpdate(0.3f);
    EXPECT_EQ(c.state, 1) << "still in the 0.5 s delay";
    EXPECT_NEAR(c.timer, 0.2f, 1e-5f);
    c.DoUpdate(0.3f);  // the delay runs out; no time is added on that frame
    EXPECT_EQ(c.state, 0);
    c.DoUpdate(0.1f);
    // The 0.2 s carried over from the first pass plus this frame's 0.1 s. The two delay frames add
    // up to 0.6 s, and the 0.1 s beyond the 0.5 s delay is dropped.
    EXPECT_NEAR(c.timer, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, AdditiveScaleGrowsFromTheElementsOwnScale) {
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 0.2f}}));
    Begin();
    EXPECT_FLOAT_EQ(go.localScale().x, 1.f);
    anim.Advance(0.5f);
    // The curve's value is added to the element's own scale: halfway gives 1 + 0.1. The next step
    // takes the clock to 1.1 s, which clamps at the end of the curve and gives 1 + 0.2 on both
    // axes.
    EXPECT_NEAR(go.localScale().x, 1.1f, 1e-5f);
    anim.Advance(0.6f);
    EXPECT_NEAR(go.localScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(go.localScale().y, 1.2f, 1e-5f);
}

TEST_F(AnimatorTest, RestartTakesTheCurrentPoseAsItsBase) {
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 0.2f}}));
    Begin();
    anim.Advance(0.5f);
    // The scale is 1.1 at this point and becomes the new base, so a full pass ends at 1.1 + 0.2 =
    // 1.3 and not at 1.2. Each restart in mid-animation therefore shifts the resting pose.
    anim.InitFromController(true);
    anim.Advance(0.f);
    anim.Advance(1.f);
    EXPECT_NEAR(go.localScale().x, 1.3f, 1e-5f);
}

TEST_F(AnimatorTest, StartDelayHoldsTheStartPoseAndEvaluatesNothingOnItsLastFrame) {
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 1.f}}), {1.f, false, 0.f});
    anim.start();
    // A float here is the start delay, whereas the bool used elsewhere is the direction.
    anim.InitFromController(0.5f);
    anim.Advance(0.3f);
    EXPECT_EQ(anim.state, 0);
    anim.Advance(0.3f);
    EXPECT_EQ(anim.state, 1);
    // The two steps overrun the 0.5 s delay by 0.1 s, and that rest is not handed to the curve.
    // The next 0.5 s therefore gives 1.5, not 1.6.
    EXPECT_FLOAT_EQ(go.localScale().x, 1.f);
    anim.Advance(0.5f);
    EXPECT_NEAR(go.localScale().x, 1.5f, 1e-5f);
}

TEST_F(AnimatorTest, StopFreezesOrGoesBackToTheStartPose) {
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 1.f}}));
    Begin();
    anim.Advance(0.5f);
    anim.Stop(false);
    anim.Advance(0.5f);
    EXPECT_NEAR(go.localScale().x, 1.5f, 1e-5f) << "stopped mid-animation";
    // Puts the scale back by hand, since a restart would otherwise build on the frozen 1.5.
    go.setLocalScale(1.f);
    anim.InitFromController(true);
    anim.Advance(0.f);
    anim.Advance(0.4f);
    anim.Stop(true);
    EXPECT_NEAR(go.localScale().x, 1.4f, 1e-5f) << "the start pose of the restart is the pose it began from";
}

TEST_F(AnimatorTest, PositionIsRelativeToWhereTheElementStarted) {
    go.setLocalPosition({100.f, 200.f});
    anim.usingPosition = true;
    anim.positionCurveX = core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 10.f}});
    anim.positionCurveY = core::AnimationCurve::linear({{0.f, 0.f}, {1.f, -4.f}});
    anim.positionMultiplier = {2.f, 1.f};
    Begin();
    anim.Advance(1.f);
    // Offsets are scaled per axis and added to the start position: 100 + 10 × 2 = 120 and 200 − 4
    // × 1 = 196.
    EXPECT_FLOAT_EQ(go.localPosition().x, 120.f);
    EXPECT_FLOAT_EQ(go.localPosition().y, 196.f);
}

TEST_F(AnimatorTest, OpacityCanStopTaps) {
    auto& group = go.addComponent<core::ui::CanvasGroup>();
    anim.usingCanvas = true;
    // Ties interactable to the opacity: the group takes taps at alpha 1 and refuses them at alpha
    // 0.
    anim.transparentBlocksInteractions = true;
    anim.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 1.f}, {1.f, 0.f}});
    Begin();
    EXPECT_TRUE(group.interactable);
    anim.Advance(1.f);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    EXPECT_FALSE(group.interactable);
}

TEST_F(AnimatorTest, DisabledButtonHoldsTheStartPoseUntilItCanBePressed) {
    auto& button = go.addComponent<core::ui::Button>();
    anim.onlyWhenButtonInteractable = true;
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 1.f}}));
    button.interactable = false;
    Begin();
    anim.Advance(0.5f);
    EXPECT_FLOAT_EQ(go.localScale().x, 1.f);
    button.interactable = true;
    // The 0.5 s spent while disabled does not count, so the scale is 1.25 after this step and not
    // 1.75.
    anim.Advance(0.25f);
    EXPECT_NEAR(go.localScale().x, 1.25f, 1e-5f) << "starts from 0 once interactable";
}

TEST_F(AnimatorTest, StartOnAwakeRunsWithoutCode) {
    UseScale(core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 1.f}}));
    anim.startOnAwake = true;
    // With startOnAwake set, start() alone begins the animation in its delay state, without
    // InitFromController(). The zero-length Advance below then ends that delay, as in Begin().
    anim.start();
    EXPECT_EQ(anim.state, 0);
    anim.Advance(0.f);
    anim.Advance(0.5f);
    EXPECT_NEAR(go.localScale().x, 1.5f, 1e-5f);
}

TEST(AnimatorSequencer, ItemsFireOnceAtTheirTimes) {
    // The sequencer runs as a task on engine frames, so unlike the tests above this one needs an
    // engine and a loaded scene.
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    engine->scenes().registerScene("Seq", [](core::Scene&) {});
    core::Scene* scene = engine->scenes().loadSceneAdditiveNow("Seq");
    core::GameObject& root = scene->createRoot("seq");
    auto& seq = root.addComponent<UI_Animator_Sequencer>();
    int first = 0, late = 0;
    seq.usingRealTime = true;
    seq.realTimeStartOnAwake = true;
    // The item has no animator, only a callback, and must still fire; its ToString() then reads
    // "[Not Set]".
    seq.realTimeList.push_back({nullptr, {[&] { ++first; }}, 0.f, false});
    seq.realTimeList.push_back({nullptr, {[&] { ++late; }}, 0.5f, false});
    engine->runFrames(1);
    EXPECT_EQ(first, 1) << "an item at time 0 fires on the task's first frame";
    EXPECT_EQ(late, 0);
    // Enough frames to get past 0.5 s, and far more than the first item needed, so a second firing
    // would show in its counter.
    engine->runFrames(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(seq.realTimeList[0].ToString(), "[Not Set]");
}

}  // namespace
