// Clip animation: time past the clip length, wrap modes, events per loop,
// cross-fades, speed, sprite frames and clips read from data.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/anim/Animation.h"

using namespace core;

namespace {

// Drives the Animation component on a headless engine and checks the pose, clock and events it
// leaves behind. The fixture builds obj/Panel/Icon and puts the Animation on obj, so clip paths
// such as Panel/Icon start below that object. A typical case makes a one-second clip with slide(),
// adds it, plays it by name, steps frames with seconds() and then reads the child's transform or
// the AnimationState. Nothing moves between frames, so the order of play, state changes and
// stepping decides every expected number. The JSON cases at the end need no engine and parse text
// straight into clips.
struct ClipFixture : ::testing::Test {
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    GameObject* obj = nullptr;
    GameObject* child = nullptr;
    Animation* anim = nullptr;
    void SetUp() override {
        eng->scenes().registerScene("T", [](Scene&) {});
        Scene* s = eng->scenes().loadSceneAdditiveNow("T");
        obj = &s->createRoot("obj");
        child = &obj->addChild("Panel").addChild("Icon");
        anim = &obj->addComponent<Animation>();
    }
    // 1 second clip moving Panel/Icon x from 0 to 100.
    static std::shared_ptr<AnimationClip> slide(const std::string& name, WrapMode mode, float to = 100) {
        auto c = std::make_shared<AnimationClip>(name);
        // The value is to * t, so with the default target x reads as a percentage of the clip:
        // 0.25 s gives 25. The last key at 1 also gives the clip its length.
        c->setWrapMode(mode).curve("Panel/Icon", AnimProperty::PositionX, AnimationCurve::linear({{0, 0}, {1, to}}));
        return c;
    }
    // Headless frames last 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so 0.15
    // s is 9 frames even if the float product lands just under 9.
    void seconds(float s) { eng->runFrames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(ClipFixture, HoldLastFrameKeepsTimeCounting) {
    anim->addClip(slide("Slide", WrapMode::Loop));
    anim->setWrapMode(WrapMode::ClampForever);  // overrides the clip's own mode
    ASSERT_TRUE(anim->play("Slide"));
    AnimationState* st = anim->state("Slide");
    seconds(0.5f);
    EXPECT_NEAR(child->localPosition().x, 50, 0.5f);
    seconds(1.0f);
    // The state's clock runs on past the end (0.5 + 1.0 = 1.5) while the pose stays clamped at the
    // last key.
    EXPECT_NEAR(st->time(), 1.5f, 1e-3f);
    EXPECT_GT(st->time(), st->length());
    EXPECT_FLOAT_EQ(child->localPosition().x, 100);
    EXPECT_TRUE(anim->isPlaying("Slide"));
    // Time is writable: a state machine loops the clip itself.
    st->setTime(st->time() - st->length());
    // The clock was set back from 1.5 to 0.5, so another 0.25 s reaches 0.75 and x = 75.
    seconds(0.25f);
    EXPECT_NEAR(child->localPosition().x, 75, 0.5f);
    // Playing an ended hold-last-frame clip again starts it over.
    seconds(1.0f);
    anim->play("Slide");
    // The clock had run to 1.75. No frame is stepped after play(), so the reset must happen inside
    // the call.
    EXPECT_FLOAT_EQ(st->time(), 0);
}

namespace {
// The unnamed namespace keeps this type apart from the WrapCase of the curve tests, which has
// other fields.
struct WrapCase {
    WrapMode mode;
    float after;       // seconds played
    float expectedX;
    bool stillPlaying;
};
}  // namespace
class ClipWrapTest : public ClipFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ClipWrapTest, PoseAfterTheEnd) {
    // The mode is set on the clip alone; the component's own mode is left untouched so that it
    // does not override it.
    anim->addClip(slide("Slide", GetParam().mode));
    anim->play("Slide");
    seconds(GetParam().after);
    EXPECT_NEAR(child->localPosition().x, GetParam().expectedX, 0.6f);
    EXPECT_EQ(anim->isPlaying(), GetParam().stillPlaying);
}

// Loop drops whole lengths: 2.25 becomes 0.25, x = 25. PingPong runs backwards in the second pass:
// 1.25 mirrors to 2 - 1.25 = 0.75, x = 75.
INSTANTIATE_TEST_SUITE_P(Modes, ClipWrapTest,
                         ::testing::Values(WrapCase{WrapMode::Once, 1.5f, 100, false},  // last frame shown, stopped
                                           WrapCase{WrapMode::Default, 1.5f, 100, false},
                                           WrapCase{WrapMode::Loop, 2.25f, 25, true},
                                           WrapCase{WrapMode::PingPong, 1.25f, 75, true},
                                           WrapCase{WrapMode::ClampForever, 3.f, 100, true}));

TEST_F(ClipFixture, EventsFireOncePerLoop) {
    int fired = 0, atStart = 0;
    auto clip = slide("Slide", WrapMode::Loop);
    clip->event(0.5f, [&] { ++fired; }).event(0.f, [&] { ++atStart; });
    anim->addClip(clip);
    anim->play("Slide");
    seconds(3.25f);  // loops 0..3 started, the 4th not yet at 0.5
    // The clock passes 0.5, 1.5 and 2.5, which makes three. The event at 0 fires on the first
    // start as well as after each wrap, at 0, 1, 2 and 3.
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(atStart, 4);
}

TEST_F(ClipFixture, HoldLastFrameFiresEventsOnlyOnce) {
    int fired = 0;
    auto clip = slide("Slide", WrapMode::ClampForever);
    clip->event(0.5f, [&] { ++fired; });
    anim->addClip(clip);
    anim->play("Slide");
    // The clock counts on to 3 without wrapping, so it crosses 0.5 a single time.
    seconds(3);
    EXPECT_EQ(fired, 1);
    anim->state("Slide")->setTime(0.2f);  // moved back: the event is due again
    // From 0.2 the clock runs to 0.7 and crosses 0.5 again.
    seconds(0.5f);
    EXPECT_EQ(fired, 2);
}

TEST_F(ClipFixture, NamedEventsReachTheHandlerAndMayStopTheClip) {
    std::vector<std::string> names;
    auto clip = slide("Slide", WrapMode::Loop);
    clip->event(0.25f, "A").event(0.5f, "B").event(0.75f, "C");
    anim->addClip(clip);
    anim->onEvent = [&](const std::string& n) {
        names.push_back(n);
        // The clip is stopped from inside its own event call, so the component must cope with its
        // state changing while it hands out events.
        if (n == "B") anim->stop();
    };
    anim->play("Slide");
    seconds(2);
    // Two seconds would cover two loops. The stop at 0.5 keeps out C and the whole second loop.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipFixture, CrossFadeBlendsWeightsThenStopsTheOldClip) {
    anim->addClip(slide("A", WrapMode::ClampForever, 100));
    auto b = std::make_shared<AnimationClip>("B");
    // A constant curve has no end of its own to take a length from, so the length is set by hand.
    b->setWrapMode(WrapMode::ClampForever)
        .curve("Panel/Icon", AnimProperty::PositionX, AnimationCurve::constant(-100))
        .setLength(1);
    anim->addClip(b);
    anim->play("A");
    seconds(1.5f);  // A holds x = 100
    ASSERT_TRUE(anim->crossFade("B", 0.5f));
    seconds(0.25f);
    EXPECT_NEAR(anim->state("A")->weight(), 0.5f, 0.02f);
    EXPECT_NEAR(anim->state("B")->weight(), 0.5f, 0.02f);
    // Halfway through the fade x is 0.5 * 100 + 0.5 * -100 = 0. A weight error of 0.02 moves x by
    // 4, which is why the two tolerances differ.
    EXPECT_NEAR(child->localPosition().x, 0, 4.f);  // half of each
    // 0.55 s in total, just past the 0.5 s fade.
    seconds(0.3f);
    EXPECT_FALSE(anim->isPlaying("A"));
    EXPECT_FLOAT_EQ(anim->state("B")->weight(), 1);
    EXPECT_FLOAT_EQ(child->localPosition().x, -100);
    EXPECT_FALSE(anim->crossFade("Missing", 0.2f));
}

TEST_F(ClipFixture, SpeedScalesTheClock) {
    anim->addClip(slide("Slide", WrapMode::ClampForever));
    anim->play("Slide");
    anim->state("Slide")->setSpeed(2);
    seconds(0.25f);
    // 0.25 s at speed 2 advances the clip by 0.5 s.
    EXPECT_NEAR(anim->state("Slide")->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(child->localPosition().x, 50, 0.5f);
    time().timeScale = 0;  // clips run on scaled time
    seconds(1);
    EXPECT_NEAR(anim->state("Slide")->time(), 0.5f, 1e-3f);
    // time() is not reached through this fixture's engine, so the scale is put back before the
    // case ends.
    time().timeScale = 1;
}

TEST_F(ClipFixture, ColourSpriteFramesAndActiveFlag) {
    auto& sr = child->addComponent<SpriteRenderer>();
    Renderer* r = eng->system<Renderer>();
    std::vector<Texture> pics = {r->createStreamingTexture(4, 4), r->createStreamingTexture(4, 4),
                                 r->createStreamingTexture(4, 4)};
    auto clip = std::make_shared<AnimationClip>("Look");
    clip->setWrapMode(WrapMode::ClampForever)
        .frames("Panel/Icon", pics, 10)  // 0.1 s per picture
        .curve("Panel/Icon", AnimProperty::ColorG, AnimationCurve::linear({{0, 1}, {0.3f, 0}}))
        .curve("Panel/Icon", AnimProperty::Alpha, AnimationCurve::linear({{0, 1}, {0.3f, 0.5f}}))
        .active("Panel", {{0, 1}, {0.35f, 0}});
    anim->addClip(clip);
    anim->play("Look");
    seconds(0.15f);
    // At 0.15 s the picture index is 0.15 * 10 = 1.5, cut to 1, and green is halfway down its 0.3
    // s ramp. Red has no curve and must keep its value.
    EXPECT_TRUE(sr.texture == pics[1]);
    EXPECT_NEAR(sr.color.g, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(sr.color.r, 1);
    seconds(0.25f);
    // At 0.4 s the index would be 4, past the three pictures, so the last one holds. Both ramps
    // ended at 0.3 and the active key at 0.35 has switched Panel off.
    EXPECT_TRUE(sr.texture == pics[2]);
    EXPECT_FLOAT_EQ(sr.color.g, 0);
    EXPECT_FLOAT_EQ(sr.color.a, 0.5f);
    EXPECT_FALSE(obj->find("Panel")->activeSelf());
}

TEST(AnimationClipData, ReadsClipsFromJson) {
    std::string err;
    auto clips = AnimationClip::listFromJson(R"({"clips": [
        {"name": "Pop", "wrapMode": "HoldLastFrame", "length": 0.5,
         "curves": [{"path": "Panel", "property": "scale", "tangents": "linear", "keys": [[0, 0], [0.5, 1]]},
                    {"property": "rotation", "keys": [{"time": 0, "value": 0, "in": 0, "out": 90}, [1, 90]]}],
         "events": [{"time": 0.25, "name": "Sparkle"}]},
        {"name": "Idle", "wrapMode": "Loop"}]})",
                                             &err);
    // Fatal on a wrong count, because the lines below index into the list.
    ASSERT_EQ(clips.size(), 2u) << err;
    const AnimationClip& pop = *clips[0];
    EXPECT_EQ(pop.name(), "Pop");
    EXPECT_EQ(pop.wrapMode(), WrapMode::ClampForever);
    EXPECT_FLOAT_EQ(pop.length(), 0.5f);
    ASSERT_EQ(pop.curves().size(), 3u);  // scale makes two
    EXPECT_EQ(pop.curves()[1].property, AnimProperty::ScaleY);
    // The linear keys run from 0 to 1 over 0.5 s, so 0.25 s gives one half.
    EXPECT_FLOAT_EQ(pop.curves()[0].curve.evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(pop.curves()[2].curve.keys()[0].outTangent, 90);  // authored tangent kept
    ASSERT_EQ(pop.events().size(), 1u);
    EXPECT_EQ(pop.events()[0].name, "Sparkle");
    EXPECT_EQ(clips[1]->wrapMode(), WrapMode::Loop);
}

namespace {
// The second field is only a fragment that the error text must contain, so the rest of the message
// may change freely.
struct BadClip {
    const char* json;
    const char* why;
};
}  // namespace
class AnimationClipBadData : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimationClipBadData, IsRefusedWithAReason) {
    std::string err;
    EXPECT_FALSE(AnimationClip::fromJson(GetParam().json, &err));
    EXPECT_NE(err.find(GetParam().why), std::string::npos) << err;
}

// Each entry breaks a single rule, so the reason found in the error belongs to that rule and not
// to an earlier check.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationClipBadData,
    ::testing::Values(BadClip{"{", "not valid JSON"}, BadClip{R"({"wrapMode": "Loop"})", "without a name"},
                      BadClip{R"({"name": "A", "wrapMode": "Sometimes"})", "unknown wrap mode"},
                      BadClip{R"({"name": "A", "curves": [{"property": "size", "keys": [[0, 1]]}]})", "unknown property"},
                      BadClip{R"({"name": "A", "curves": [{"property": "alpha", "keys": []}]})", "without keys"},
                      BadClip{R"({"name": "A", "curves": [{"property": "alpha", "keys": [["x", 1]]}]})", "bad key"}));
