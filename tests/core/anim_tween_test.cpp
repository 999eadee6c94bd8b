// Ease curves, tweens under the time scale, sequences, loops and tween
// lifetime against destroyed objects.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/Task.h"
#include "core/anim/Tween.h"
#include "core/anim/TweenSystem.h"

using namespace core;

namespace {

struct Host : Component {};

struct TweenFixture : ::testing::Test {
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    Scene* scene = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        eng->scenes().registerScene("T", [](Scene&) {});
        scene = eng->scenes().loadSceneAdditiveNow("T");
        obj = &scene->createRoot("obj");
    }
    // Frames of 1/60 s; the engine's headless step.
    void frames(int n) { eng->runFrames(n); }
};

constexpr float kFrame = 1.f / 60.f;

}  // namespace

// ---- eases -------------------------------------------------------------------

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_FLOAT_EQ(evaluateEase(e, 0.f), 0.f);
        EXPECT_FLOAT_EQ(evaluateEase(e, 1.f), 1.f);
        // Names round-trip, so the table rows match the enumeration.
        ASSERT_EQ(easeFromName(easeName(e)), e);
    }
}

TEST(Ease, ShapesOfTheNamedCurves) {
    EXPECT_NEAR(evaluateEase(Ease::InOutQuint, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(evaluateEase(Ease::Linear, 0.3f), 0.3f, 1e-6f);
    // InOutBack dips below 0 early and overshoots 1 late.
    float lo = 1, hi = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        lo = std::min(lo, evaluateEase(Ease::InOutBack, t));
        hi = std::max(hi, evaluateEase(Ease::InOutBack, t));
    }
    EXPECT_LT(lo, -0.05f);
    EXPECT_GT(hi, 1.05f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1.f);
    // The default is OutQuad: fast start.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::Default, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FALSE(easeFromName("Wobbly"));
}

// ---- single tweens -------------------------------------------------------------

TEST_F(TweenFixture, ReachesTargetsAndFiresOnCompleteOnce) {
    obj->setLocalPosition({10, 20});
    int completes = 0;
    tweenPosition(*obj, {110, 220}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completes; });
    tweenRotation(*obj, 90, 0.5f);
    tweenScale(*obj, 2.f, 0.5f);
    frames(15);  // 0.25 s
    EXPECT_NEAR(obj->localPosition().x, 60, 0.5f);
    EXPECT_NEAR(obj->localPosition().y, 120, 1.f);
    frames(20);
    EXPECT_EQ(obj->localPosition(), Vec2(110, 220));
    EXPECT_FLOAT_EQ(obj->localRotation(), 90);
    EXPECT_EQ(obj->localScale(), Vec2(2, 2));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenSystem::get()->runningCount(), 0u);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    auto t = tweenPositionX(*obj, 100, 0.2f).setDelay(0.5f).setEase(Ease::Linear);
    frames(15);
    obj->setLocalPosition({50, 7});  // moved during the delay
    frames(15);                      // delay over, tween starts from 50
    frames(6);                       // 0.1 s in: half way from 50
    EXPECT_NEAR(obj->localPosition().x, 75, 1.5f);
    EXPECT_EQ(obj->localPosition().y, 7);
    frames(10);
    EXPECT_TRUE(t.isComplete());
}

struct ScaleCase {
    bool unscaled;
    bool expectMoved;
};
class TweenTimeScaleTest : public TweenFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeScaleTest, ScaledTweensStopAtTimeScaleZero) {
    time().timeScale = 0;
    tweenPositionX(*obj, 100, 0.5f).setUnscaledTime(GetParam().unscaled);
    frames(60);
    EXPECT_EQ(obj->localPosition().x == 100, GetParam().expectMoved);
    time().timeScale = 1;
}

INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeScaleTest,
                         ::testing::Values(ScaleCase{false, false}, ScaleCase{true, true}));

TEST_F(TweenFixture, AlphaOfASpriteAndOfBareAccessors) {
    auto& sr = obj->addComponent<SpriteRenderer>();
    sr.color = Color(1, 0.5f, 0.25f, 1);
    tweenAlpha(*obj, 0.f, 0.2f);
    float canvasAlpha = 1;
    tweenFloat([&] { return canvasAlpha; }, [&](float a) { canvasAlpha = a; }, 0.25f, 0.2f);
    frames(13);
    EXPECT_EQ(sr.color, Color(1, 0.5f, 0.25f, 0));  // only alpha changed
    EXPECT_FLOAT_EQ(canvasAlpha, 0.25f);
    // An object that draws nothing still gets a tween that completes on time.
    GameObject& bare = scene->createRoot("bare");
    auto t = tweenAlpha(bare, 0.f, 0.1f);
    frames(7);
    EXPECT_TRUE(t.isComplete());
}

// ---- sequences and loops -------------------------------------------------------------

TEST_F(TweenFixture, SequenceAppendsJoinsAndIntervals) {
    std::vector<std::string> log;
    auto seq = makeSequence();
    seq.append(tweenScaleX(*obj, 2.f, 0.2f).setEase(Ease::Linear))
        .join(tweenScaleY(*obj, 3.f, 0.2f).setEase(Ease::Linear))
        .appendInterval(0.1f)
        .appendCallback([&] { log.push_back("mid"); })
        .append(tweenScaleX(*obj, 1.f, 0.2f).setEase(Ease::Linear))
        .onComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
    frames(6);  // 0.1 s: both first tweens half way
    EXPECT_NEAR(obj->localScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(obj->localScale().y, 2.f, 0.04f);
    frames(9);  // 0.25 s: inside the interval, the last tween has not taken over
    EXPECT_FLOAT_EQ(obj->localScale().x, 2.f);
    EXPECT_TRUE(log.empty());
    frames(6);  // 0.35 s: callback fired, last tween half way back from 2 (its start)
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    EXPECT_NEAR(obj->localScale().x, 1.75f, 0.06f);
    frames(10);
    EXPECT_EQ(obj->localScale(), Vec2(1, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "done"}));
    EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenFixture, EndlessRestartLoopRepeatsAndReplaysCallbacks) {
    int ticks = 0;
    auto seq = makeSequence();
    seq.appendCallback([&] { ++ticks; })
        .append(tweenPositionX(*obj, 100, 0.5f).setEase(Ease::Linear))
        .setLoops(-1);
    frames(60 * 3 + 15);  // 3.25 s: six whole loops, then half of the seventh
    EXPECT_EQ(ticks, 7);
    EXPECT_NEAR(obj->localPosition().x, 50, 2.f);  // each loop starts from the first loop's start value
    EXPECT_TRUE(seq.isActive());
    seq.kill();
    frames(10);
    EXPECT_EQ(TweenSystem::get()->runningCount(), 0u);
}

TEST_F(TweenFixture, YoyoLoopsComeBack) {
    auto t = tweenPositionX(*obj, 100, 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    frames(45);  // 0.75 s: half way back
    EXPECT_NEAR(obj->localPosition().x, 50, 2.f);
    frames(20);
    EXPECT_TRUE(t.isComplete());
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0);
}

// ---- lifetime ----------------------------------------------------------------------

TEST_F(TweenFixture, DestroyedTargetKillsItsTweensEvenInsideSequences) {
    GameObject& victim = scene->createRoot("victim");
    auto solo = tweenPositionX(victim, 100, 1.f);
    auto seq = makeSequence();
    seq.append(tweenScale(victim, 2.f, 0.5f)).append(tweenPositionX(*obj, 10, 0.5f).setEase(Ease::Linear));
    frames(10);
    victim.destroy();
    frames(1);  // the object is freed at the end of this frame
    EXPECT_TRUE(solo.isKilled());
    frames(60);  // no access to the freed object (ASan would tell), the sequence carries on
    EXPECT_FLOAT_EQ(obj->localPosition().x, 10);
    EXPECT_TRUE(seq.isComplete());
}

TEST_F(TweenFixture, SceneUnloadKillsTweensOfItsObjects) {
    auto t = tweenScale(*obj, 3.f, 1.f);
    eng->scenes().unloadScene("T");
    frames(2);
    EXPECT_TRUE(t.isKilled());
    frames(60);
}

TEST_F(TweenFixture, KillTweensByTargetWithAndWithoutCompleting) {
    int completes = 0;
    tweenPositionX(*obj, 100, 1.f).onComplete([&] { ++completes; });
    tweenScale(*obj, 2.f, 1.f);
    frames(3);
    EXPECT_EQ(killTweens(*obj, /*complete=*/true), 2);
    EXPECT_EQ(obj->localPosition().x, 100);
    EXPECT_EQ(obj->localScale(), Vec2(2, 2));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(killTweens(*obj), 0);
}

TEST_F(TweenFixture, TaskAwaitsATweenCompletion) {
    auto& host = obj->addComponent<Host>();
    std::vector<std::string> log;
    host.startTask([](GameObject& o, std::vector<std::string>& l) -> Task {
        co_await tweenPositionY(o, 50, 0.25f);
        l.push_back("moved");
        co_await makeSequence().append(tweenScale(o, 2.f, 0.1f)).append(tweenScale(o, 1.f, 0.1f));
        l.push_back("popped");
    }(*obj, log));
    frames(14);
    EXPECT_TRUE(log.empty());
    frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
    frames(14);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "popped"}));
    EXPECT_EQ(obj->localScale(), Vec2(1, 1));
}
