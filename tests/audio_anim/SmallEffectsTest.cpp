// The small effects over time: sprite frames, gradients through a
// material, the scale pulse, the wave, the shake offset, the particle
// timer's deferred removal, the edge placer and the authoring removers.
// Frames are 1/60 s; times in the tables sit between frame boundaries so a
// rounding of the clock cannot move a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "AudioFixture.h"
#include "audio_anim/GradientShaderAnimator.h"
#include "audio_anim/ParticleSystemAutoDestroy.h"
#include "audio_anim/RemoveOnPlay.h"
#include "audio_anim/ScaleAnimator.h"
#include "audio_anim/ScreenShakeScript.h"
#include "audio_anim/SpriteAnimController.h"
#include "audio_anim/SpriteEdgeAligner.h"
#include "audio_anim/WaveMove.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Time.h"
#include "core/gfx/Material.h"
#include "core/gfx/ParticleBurst.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/Image.h"

namespace {
using Mode = SpriteAnimController::Mode;
using EndMode = SpriteAnimController::EndMode;

// Builds on the audio fixture's engine, scene and Frame(), adding helpers that set up an animator
// and step it to a chosen tick.
class SmallEffectsTest : public AudioGameTest {
protected:
    // n distinct pictures (1 x 1 textures); a null entry stays empty.
    std::vector<core::ui::Sprite> Frames(int n) {
        std::vector<core::ui::Sprite> out;
        // Size and colour are the same throughout, so the name with its index is what tells one
        // texture from the next; comparisons between sprites depend on it.
        auto* r = eng->system<core::Renderer>();
        for (int i = 0; i < n; ++i)
            out.emplace_back(r->solidTexture(1, 1, core::Color::white(), "frame" + std::to_string(i)));
        return out;
    }
    // The component is configured before any frame runs, because the standalone settings are
    // picked up when it starts. The scene owns the object, so the returned reference is good only
    // until that object is destroyed.
    SpriteAnimController& Animator(int frames, Mode mode, EndMode end, float fps, int first = 0) {
        auto& go = scene->createRoot("anim");
        auto& image = go.addComponent<core::ui::Image>();
        auto& a = go.addComponent<SpriteAnimController>();
        a.imageRenderer = &image;
        a.spriteList = Frames(frames);
        a.standaloneControl = true;
        a.standaloneMode = mode;
        a.standaloneEndMode = end;
        a.standaloneAnimSpeed = fps;
        a.standaloneInitialFrame = first;
        return a;
    }
    // Runs to frame `tick` (counted from the first frame) and returns the shown index.
    int ShownAt(SpriteAnimController& a, int tick, int& ranSoFar) {
        // Ticks are absolute but Frame takes a count, so only the difference is run: going from
        // tick 3 to tick 9 runs 6 frames. Ticks must therefore rise within one animator, and the
        // counter must start at 0 with it.
        Frame(tick - ranSoFar);
        ranSoFar = tick;
        // Checks the picture as well as the index, so an index that moves without reaching the
        // image fails here. The cast needs an index that is not negative.
        EXPECT_EQ(a.imageRenderer->sprite, a.spriteList[static_cast<size_t>(a.ShownIndex())]);
        return a.ShownIndex();
    }
};

// One sample of an animation: after this many ticks since the start, this index should be showing.
struct TickFrame {
    int tick;
    int frame;
};
}  // namespace

TEST_F(SmallEffectsTest, SpriteFramesOverTimeByEndMode) {
    struct Case {
        const char* name;
        EndMode end;
        // Negative plays backwards; those cases start from the last frame.
        float fps;
        int first;
        std::vector<TickFrame> expected;
    };
    // 4 frames; at 10 frames a second one frame lasts 6 ticks.
    const Case cases[] = {
        {"loop", EndMode::Loop, 10, 0, {{3, 0}, {9, 1}, {15, 2}, {21, 3}, {27, 0}, {33, 1}}},
        {"stop holds the last", EndMode::Stop, 10, 0, {{21, 3}, {27, 3}, {90, 3}}},
        {"bounce turns at both ends", EndMode::Bounce, 10, 0, {{21, 3}, {27, 2}, {33, 1}, {39, 0}, {54, 1}}},
        {"bounce backwards first", EndMode::Bounce, -10, 3, {{3, 2}, {9, 1}, {15, 0}, {33, 2}}},
        {"loop backwards", EndMode::Loop, -10, 3, {{3, 2}, {15, 0}, {21, 3}}},
        // After each pass frame 0 holds for the one-second pause.
        {"pause then loop", EndMode::PauseThenLoop, 10, 0, {{21, 3}, {30, 0}, {60, 0}, {80, 0}, {100, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = Animator(4, Mode::Play, c.end, c.fps, c.first);
        // Equal ends make the random pause exactly one second. A pass takes 24 ticks and the pause
        // 60, so the second pass begins at tick 84; tick 100 is 16 ticks into it, which is frame
        // 2. The other end modes ignore the range.
        a.endPauseTimeRangeMin = a.endPauseTimeRangeMax = 1.f;
        int ran = 0;
        for (const TickFrame& e : c.expected) EXPECT_EQ(ShownAt(a, e.tick, ran), e.frame) << "tick " << e.tick;
        a.gameObject().destroy();
        // Destruction takes effect at the end of a frame, so one is run to clear the old "anim"
        // object before the next case creates its own.
        Frame();
    }
}

TEST_F(SmallEffectsTest, OnlyTheLastFrameIsTheLastFrame) {
    auto& a = Animator(4, Mode::Play, EndMode::Loop, 10);
    int ran = 0;
    for (const TickFrame& e : std::vector<TickFrame>{{3, 0}, {9, 1}, {15, 2}, {21, 3}, {27, 0}}) {
        // Called to advance the clock; the index it returns is covered by the end mode test. The
        // sample at tick 27 matters most here, as the flag has to drop again after the wrap.
        ShownAt(a, e.tick, ran);
        EXPECT_EQ(a.IsOnLastFrame(), e.frame == 3) << "tick " << e.tick;
    }
}

// The position is n x (frames - 1), rounded. Six frames at 0.5 give 2.5, which goes to 2, and four
// give 1.5, which also goes to 2. Rounding halves up would give 3 for six frames, and 1 instead of
// 0 for three frames at 0.25.
TEST_F(SmallEffectsTest, NormalizedFramesRoundHalvesToEven) {
    struct Case {
        int frames;
        float n;
        int expected;
    };
    const Case cases[] = {{4, 0.5f, 2}, {6, 0.5f, 2}, {5, 0.5f, 2}, {4, 0.f, 0}, {4, 1.f, 3}, {3, 0.25f, 0}, {3, 0.75f, 2}};
    for (const Case& c : cases) {
        // Attached to no object and given no renderer: choosing a frame has to work on the list
        // alone.
        SpriteAnimController a;
        a.spriteList = Frames(c.frames);
        a.SetNormalizedFrame(c.n);
        EXPECT_EQ(a.currentFrame, static_cast<float>(c.expected)) << c.frames << " frames at " << c.n;
    }
    SpriteAnimController a;
    a.spriteList = Frames(3);
    // If the end pictures were equal, the two checks below could not tell which end an index was
    // clamped to.
    ASSERT_NE(a.spriteList[0], a.spriteList[2]);
    // Indices outside the list are clamped, not wrapped: -4 gives the first sprite and 9 the last
    // of three.
    EXPECT_EQ(a.GetSprite(-4), a.spriteList[0]);
    EXPECT_EQ(a.GetSprite(9), a.spriteList[2]);
}

TEST_F(SmallEffectsTest, RandomFramesChangeOncePerPeriod) {
    auto& a = Animator(5, Mode::Random, EndMode::Loop, 4);  // a new frame every 0.25 s
    std::set<int> seen;
    int changes = 0, last = a.ShownIndex();
    for (int i = 0; i < 240; ++i) {
        Frame();
        // The timer reads exactly 0 in the frame of a draw, and that is what is counted. Comparing
        // indices would miss draws that pick the same picture again.
        if (a.randomTimer == 0.f) ++changes;
        seen.insert(a.ShownIndex());
        EXPECT_TRUE(a.ShownIndex() == last || a.randomTimer == 0.f) << "changed between draws";
        last = a.ShownIndex();
    }
    // 240 frames are 4 seconds, and one draw per 0.25 s makes 16; the margin of one allows for
    // where the first and last periods fall.
    EXPECT_NEAR(changes, 16, 1);
    // Three of the five pictures is a loose bound, since random draws may repeat.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(SmallEffectsTest, ManualFramesAndAPausedAnimatorStandStill) {
    auto& a = Animator(4, Mode::Play, EndMode::Loop, 10);
    // Must be cleared before the first frame, or the start would put the animator into the Play
    // mode set by the helper.
    a.standaloneControl = false;  // stays Manual
    Frame(30);
    EXPECT_EQ(a.ShownIndex(), 0);
    a.SetFrameIndex(2);
    // No frame runs in between: setting an index updates the image at once.
    EXPECT_EQ(a.imageRenderer->sprite, a.spriteList[2]);
    // Loop also goes back to the first frame, which is why 0 and not 2 shows while paused.
    a.Loop(10);
    a.Pause(true);
    Frame(30);
    EXPECT_EQ(a.ShownIndex(), 0);
    a.Pause(false);
    // 9 ticks at 6 a frame reach index 1. Had the 30 paused ticks counted, the position would be
    // 39 / 6, or 6, which wraps to 2.
    Frame(9);
    EXPECT_EQ(a.ShownIndex(), 1);
}

TEST_F(SmallEffectsTest, AnEmptyFrameSwitchesTheSpriteRendererOff) {
    auto& go = scene->createRoot("flag");
    auto& sr = go.addComponent<core::SpriteRenderer>();
    auto& a = go.addComponent<SpriteAnimController>();
    a.spriteRenderer = &sr;
    a.spriteList = Frames(2);
    a.spriteList.push_back({});  // a gap in the animation
    // Lets the component start before frames are set by hand.
    Frame();
    a.SetFrameIndex(2);
    // An empty sprite disables the renderer, so the previous picture does not linger over the gap;
    // the next real sprite has to enable it again.
    EXPECT_FALSE(sr.enabled());
    a.SetFrameIndex(1);
    EXPECT_TRUE(sr.enabled());
    EXPECT_EQ(sr.texture, a.spriteList[1].texture);
}

TEST_F(SmallEffectsTest, TheDestroyEndRemovesTheObjectAtTheEndOfTheFrame) {
    auto& a = Animator(3, Mode::Play, EndMode::Destroy, 10);
    core::GameObject* go = &a.gameObject();
    // Three frames of 6 ticks end at tick 18, so 15 ticks are still inside the last one.
    Frame(15);
    EXPECT_FALSE(go->isDestroyed());
    Frame(4);  // passes frame 3 at tick 18 or 19
    // Looked up by name because the pointer may dangle once the object has been removed.
    EXPECT_EQ(scene->find("anim"), nullptr);
}

// Colour at time T of a black-to-white ramp at 0.5 cycles a second from
// offset 0.25: frac(0.5 T) + 0.25, less 1 past the end.
TEST_F(SmallEffectsTest, GradientsCycleThroughTheMaterial) {
    auto& go = scene->createRoot("panel");
    auto& image = go.addComponent<core::ui::Image>();
    auto shared = std::make_shared<core::Material>(core::MaterialMode::VertexGradient);
    go.addComponent<core::UiMaterial>().material = shared;
    auto& g = go.addComponent<GradientShaderAnimator>();
    g.image = &image;
    // On a black-to-white ramp the red channel equals the position along it, so the colours below
    // read directly as positions.
    const auto ramp = core::Gradient::twoColor(core::Color::black(), core::Color::white());
    for (int i = 0; i < 5; ++i) g.anims.push_back({ramp, 0.5f, 0.25f});
    // Puts the second gradient a quarter cycle behind the first, which shows that offsets are
    // applied per entry.
    g.anims[1].offset = 0.f;
    Frame();
    ASSERT_NE(g.newMaterial, nullptr);
    EXPECT_NE(g.newMaterial, shared);  // its own copy
    EXPECT_EQ(go.getComponent<core::UiMaterial>()->material, g.newMaterial);

    struct Point {
        int ticks;  // since start
        float red;  // of the first gradient
    };
    // The frame that created the material copy already counts as tick 1.
    int ran = 1;
    // At tick 96, T is 1.6 s: 0.8 + 0.25 = 1.05, which wraps to 0.05. At tick 150, T is 2.5 s:
    // 0.25 + 0.25 = 0.5.
    for (const Point& p : std::vector<Point>{{30, 0.5f}, {60, 0.75f}, {96, 0.05f}, {150, 0.5f}}) {
        Frame(p.ticks - ran);
        ran = p.ticks;
        EXPECT_NEAR(g.newMaterial->getColor("_Color").r, p.red, 0.01f) << p.ticks;
        // The second gradient lacks the 0.25 offset, so it trails by that much; where the first
        // has already wrapped, 1 is added back. At tick 96 that is 0.05 - 0.25 + 1 = 0.8.
        EXPECT_NEAR(g.newMaterial->getColor("_Color2").r, p.red - 0.25f + (p.red < 0.25f ? 1 : 0), 0.01f);
    }
    EXPECT_FALSE(shared->hasColor("_Color"));  // the original stays as authored
    EXPECT_TRUE(g.newMaterial->hasColor("_Color4"));
}

TEST_F(SmallEffectsTest, AnImageWithoutAMaterialIsLeftAlone) {
    auto& go = scene->createRoot("plain");
    auto& g = go.addComponent<GradientShaderAnimator>();
    g.image = &go.addComponent<core::ui::Image>();
    g.anims.push_back({core::Gradient::twoColor(core::Color::black(), core::Color::white()), 1.f, 0.f});
    // Created before the frames run so that a warning from the animator's start would be caught
    // too.
    core::LogCapture log;
    Frame(10);
    EXPECT_EQ(g.newMaterial, nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SmallEffectsTest, TheScalePulseFollowsRealTimeThroughAPause) {
    auto& go = scene->createRoot("pulse");
    go.setLocalScale(1.5f);
    auto& s = go.addComponent<ScaleAnimator>();
    s.speed = 2;
    s.scaler = 0.1f;
    // Runs before the first frame, while the base scale is still 1; the object's own 1.5 is taken
    // over when the component starts.
    for (float t : {0.f, 0.4f, 0.785f, 2.f}) EXPECT_NEAR(s.ScaleAt(t).x, 1.f + 0.1f * std::sin(2 * t), 1e-5f);
    Frame();
    EXPECT_EQ(s.initialScale, (core::Vec2{1.5f, 1.5f}));
    // Stops scaled time only. A pulse driven by scaled time would freeze here and miss the values
    // expected below.
    core::time().timeScale = 0;
    for (int i = 0; i < 3; ++i) {
        Frame(20);
        // The phase comes from the engine's absolute real time, not from the age of the component.
        const double t = core::time().unscaledTime;
        EXPECT_NEAR(go.localScale().x, 1.5f + 0.1f * std::sin(2 * t), 1e-4);
        EXPECT_EQ(go.localScale().x, go.localScale().y);
    }
    // The clock is shared, so a scale left at 0 would carry on past this test.
    core::time().timeScale = 1;
}

TEST_F(SmallEffectsTest, TheWaveMovesOnBothAxes) {
    auto& holder = scene->createRoot("holder");
    holder.setLocalPosition({300, 300});
    auto& go = holder.addChild("bird");
    auto& w = go.addComponent<WaveMove>();
    w.speedX = 1;
    w.speedY = 2;
    w.xAmount = 40;
    w.yAmount = 10;
    int ran = 0;
    for (int ticks : {30, 60, 120, 333}) {
        Frame(ticks - ran);
        ran = ticks;
        const float t = static_cast<float>(ticks) / 60.f;
        EXPECT_NEAR(go.localPosition().x, 40 * std::sin(t), 0.01f) << ticks;
        EXPECT_NEAR(go.localPosition().y, 10 * std::sin(2 * t), 0.01f) << ticks;
    }
    // The wave writes the local position, so the parent's 300 is added on top and the holder can
    // be moved independently.
    EXPECT_NEAR(go.worldPosition().x, 300 + go.localPosition().x, 1e-3f);
}

// Shaking for maxTime x power; each step's offset stays inside maxShake x
// (time left / whole time) x step, and is zero once the shake is over.
TEST_F(SmallEffectsTest, TheShakeDiesAwayAndEnds) {
    auto& cam = scene->createRoot("camera");
    cam.setLocalPosition({540, 960});
    auto& shake = cam.addComponent<ScreenShakeScript>();
    shake.maxShake = {600, 300, 0};
    shake.maxTime = 0.5f;
    cam.addComponent<ShakeFollower>().shake = &shake;
    Frame();
    EXPECT_FALSE(shake.IsShaking());
    shake.StartShake(2);  // one second
    EXPECT_FLOAT_EQ(shake.timer, 1.f);
    float biggestEarly = 0, biggestLate = 0;
    for (int step = 1; step <= 55; ++step) {
        // Read before the step, because fixedUpdate runs the timer down and the bound uses the
        // time left at the start of the step.
        const float left = shake.timer;
        shake.fixedUpdate(0.02f);
        const ShakeVector& o = shake.CurrentOffset();
        // Fifty steps of 0.02 s use up the one second. Step 51 is left unchecked, since float
        // rounding may end the shake one step late.
        if (step >= 52) {  // 50 steps of 0.02 s, give or take the float sum
            EXPECT_EQ(o, ShakeVector{}) << step;
            EXPECT_FALSE(shake.IsShaking());
            continue;
        }
        if (step > 50) continue;
        // The limit shrinks with the time left: 600 x 1 x 0.02 = 12 on the first step, half that
        // at half time.
        EXPECT_LE(std::fabs(o.x), 600 * left * 0.02f + 1e-4f) << step;
        EXPECT_LE(std::fabs(o.y), 300 * left * 0.02f + 1e-4f) << step;
        EXPECT_EQ(o.z, 0.f);
        (step < 10 ? biggestEarly : biggestLate) = std::max(step < 10 ? biggestEarly : biggestLate, std::fabs(o.x));
    }
    EXPECT_GT(biggestEarly, 4.f);  // a real shake at first ...
    // From step 10 on at most 0.82 s is left, so the limit is 600 x 0.82 x 0.02 = 9.84, just under
    // 10.
    EXPECT_LT(biggestLate, 10.f);  // ... that dies away

    // The follower puts the camera back at rest once it is over.
    shake.StartShake(1);
    Frame(5);
    // A step by hand gives the follower a fresh offset to apply in the next frame.
    shake.fixedUpdate(0.02f);
    Frame();
    EXPECT_NE(cam.localPosition(), (core::Vec2{540, 960}));
    // One second outlasts this half-second shake, so the camera must be back at exactly its rest
    // position, with no offset left behind.
    Frame(60);
    EXPECT_EQ(cam.localPosition(), (core::Vec2{540, 960}));
}

// The wait is the burst's duration plus its longest particle life, but at least one second: 0 +
// 0.4 is raised to 1, while 0.5 + 1.25 stays 1.75. Normal mode then destroys the object; Pooled
// only deactivates it.
TEST_F(SmallEffectsTest, FinishedParticlesTidyThemselvesAway) {
    struct Case {
        const char* name;
        ParticleSystemAutoDestroy::Mode mode;
        float duration, longestLife;  // of a child burst; duration < 0: no burst
        float seconds;                // until removal
    };
    const Case cases[] = {
        {"normal: duration + longest life", ParticleSystemAutoDestroy::Mode::Normal, 1.5f, 1.f, 2.5f},
        {"normal: at least a second", ParticleSystemAutoDestroy::Mode::Normal, 0.f, 0.4f, 1.f},
        {"pooled without bursts", ParticleSystemAutoDestroy::Mode::Pooled, -1.f, 0.f, 1.f},
        {"pooled", ParticleSystemAutoDestroy::Mode::Pooled, 0.5f, 1.25f, 1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = scene->createRoot("sparks");
        if (c.duration >= 0) {
            auto& burst = go.addChild("burst").addComponent<core::ParticleBurst>();
            burst.duration = c.duration;
            burst.lifetime = {0.2f, c.longestLife};
        }
        auto& timer = go.addComponent<ParticleSystemAutoDestroy>();
        timer.mode = c.mode;
        core::LogCapture log;
        // Rounded rather than truncated, so float error cannot lose a tick: 1.75 s is 105. The
        // checks sit two ticks either side of it.
        const int ticks = static_cast<int>(std::lround(c.seconds * 60));
        Frame(ticks - 2);
        EXPECT_NE(scene->find("sparks"), nullptr);
        EXPECT_TRUE(go.activeSelf());
        Frame(4);
        if (c.mode == ParticleSystemAutoDestroy::Mode::Normal) {
            // The reference to the object may no longer be valid in this branch, so only the scene
            // is asked.
            EXPECT_EQ(scene->find("sparks"), nullptr);
        } else {
            ASSERT_EQ(scene->find("sparks"), &go);  // kept for reuse
            EXPECT_FALSE(go.activeSelf());
            EXPECT_EQ(log.count("remove pooled"), 1u);
            // Taken out of the pool again, it runs down afresh.
            go.setActive(true);
            // The whole wait has to pass again, which shows that reactivation restarts the timer
            // instead of leaving it expired.
            Frame(ticks + 2);
            EXPECT_FALSE(go.activeSelf());
            // A pooled object stays in the scene, so it is removed by hand; otherwise the next
            // case's lookup of "sparks" could find this one.
            go.destroy();
            Frame();
        }
    }
}

TEST_F(SmallEffectsTest, TheDeferredRemovalLeavesTheObjectForTheRestOfItsFrame) {
    auto& go = scene->createRoot("sparks");
    auto& timer = go.addComponent<ParticleSystemAutoDestroy>();
    Frame();
    // Set after the first frame, once the component has started, and shorter than one 1/60 s
    // frame, so the very next update uses it up.
    timer.removeTimer = 0.001f;
    Frame();
    // Marked in this frame's update, removed at its end.
    EXPECT_EQ(scene->find("sparks"), nullptr);
    EXPECT_TRUE(scene->roots().empty());
}

TEST_F(SmallEffectsTest, EdgePlacementFollowsTheCamera) {
    struct Case {
        bool left, top, right, bottom;
        core::Vec2 expected;
    };
    // The camera shows x 460 ... 1540 and y -460 ... 1460.
    const Case cases[] = {
        {false, false, false, false, {700, 800}},
        {true, false, false, false, {460, 800}},
        {true, false, true, false, {1540, 800}},  // right wins
        {false, true, false, false, {700, -460}},
        {false, true, false, true, {700, 1460}},  // bottom wins
        {true, true, false, false, {460, -460}},
    };
    // With the camera at (1000, 500) and a view of 1080 x 1920, the edges are 1000 ± 540 and 500 ±
    // 960. Y grows downwards, so top is the smaller value.
    auto& camGo = scene->createRoot("Main Camera");
    camGo.setLocalPosition({1000, 500});
    camGo.addComponent<core::Camera>();
    for (const Case& c : cases) {
        auto& go = scene->createRoot("corner");
        // Lies inside the view and on none of its edges, so an axis without a flag shows that it
        // was left alone.
        go.setLocalPosition({700, 800});
        auto& e = go.addComponent<SpriteEdgeAligner>();
        e.left = c.left;
        e.top = c.top;
        e.right = c.right;
        e.bottom = c.bottom;
        Frame();
        EXPECT_NEAR(go.localPosition().x, c.expected.x, 0.01f) << c.left << c.top << c.right << c.bottom;
        EXPECT_NEAR(go.localPosition().y, c.expected.y, 0.01f) << c.left << c.top << c.right << c.bottom;
        go.destroy();
    }
    camGo.destroy();
    // Takes the camera out of the scene before the lone object starts, so that it finds none.
    Frame();
    auto& lone = scene->createRoot("lone");
    lone.setLocalPosition({5, 6});
    lone.addComponent<SpriteEdgeAligner>().left = true;
    Frame();
    EXPECT_EQ(lone.localPosition(), (core::Vec2{5, 6}));  // no camera: stays
}

TEST_F(SmallEffectsTest, AuthoringOnlyThingsLeaveTheRunningGame) {
    auto& guide = scene->createRoot("guide");
    guide.addComponent<AutoDestroyOnPlay>();
    // Adding the component is enough to mark the object. It remains in the scene until a frame
    // ends, so the reference can still be read here.
    EXPECT_TRUE(guide.isDestroyed());  // at once, before any frame

    auto& marker = scene->createRoot("marker");
    marker.addComponent<GenericRemoveOnPlay>();
    auto& keeper = scene->createRoot("keeper");
    keeper.addComponent<DestroyScriptInGameBase>();
    auto& image = keeper.addComponent<core::ui::Image>();
    // Unlike the guide, the marker is not yet marked when its component is added; it goes during
    // the frame below.
    EXPECT_FALSE(marker.isDestroyed());
    Frame();
    EXPECT_EQ(scene->find("guide"), nullptr);
    EXPECT_EQ(scene->find("marker"), nullptr);
    ASSERT_EQ(scene->find("keeper"), &keeper);
    // This variant removes only itself: the object and its image, checked by address, must be the
    // same ones as before.
    EXPECT_EQ(keeper.getComponent<DestroyScriptInGameBase>(), nullptr);
    EXPECT_EQ(keeper.getComponent<core::ui::Image>(), &image);
}
