// The motions the art set's live templates are made of: a drift that
// wraps and sways, the lighthouse beam's turn and flash, the shooting star's
// flights and pauses; and every shipped template builds. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ArtSetLiveEffects.h"
#include "content/WqArtManager.h"
#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/Scene.h"

namespace {
using namespace ArtSetLiveEffects;

class LiveEffects : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("Live", [](core::Scene&) {});
        engine->scenes().loadScene("Live");
        engine->runFrames(1);
        scene = engine->scenes().activeScene();
    }
    // Runs whole seconds' worth of frames.
    void Run(float seconds) { engine->runFrames(static_cast<int>(std::lround(seconds * 60.f))); }

    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;
};

TEST_F(LiveEffects, DriftWrapsAndSwaysAroundItsPath) {
    struct Case {
        const char* name;
        core::Vec2 velocity, sway;
        float period, phase, seconds;
        core::Vec2 expected;
    };
    // From x 0 inside -100 ... 100.
    const Case cases[] = {
        {"SteadyDrift", {30, 0}, {}, 0, 0, 2.f, {60, 0}},
        {"WrapsPastTheRightEdge", {60, 0}, {}, 0, 0, 2.f, {-80, 0}},
        {"WrapsPastTheLeftEdge", {-60, 0}, {}, 0, 0, 2.f, {80, 0}},
        // A quarter round: the sway is all on x; half round: back on the
        // other side in y; a whole round: where it began (x 0, y at +sway).
        {"QuarterRound", {}, {10, 6}, 4, 0, 1.f, {10, 0}},
        {"HalfRound", {}, {10, 6}, 4, 0, 2.f, {0, -6}},
        {"WholeRound", {}, {10, 6}, 4, 0, 4.f, {0, 6}},
        {"PhaseStartsPartWay", {}, {10, 6}, 4, 0.25f, 1.f, {0, -6}},
        {"SwayRidesTheDrift", {20, 0}, {10, 0}, 4, 0, 1.f, {30, 0}},
    };
    for (const Case& c : cases) {
        auto& go = scene->createRoot(c.name);
        auto& drift = go.addComponent<LiveDrift>();
        drift.velocity = c.velocity;
        drift.minX = -100;
        drift.maxX = 100;
        drift.sway = c.sway;
        drift.swayPeriod = c.period;
        drift.swayPhase = c.phase;
        Run(c.seconds);
        EXPECT_NEAR(go.localPosition().x, c.expected.x, 0.6f) << c.name;
        EXPECT_NEAR(go.localPosition().y, c.expected.y, 0.6f) << c.name;
        go.destroy();
        engine->runFrames(1);
    }
}

TEST_F(LiveEffects, BeamTurnsRoundAndTheLampFlashesWhenItFacesUs) {
    auto& go = scene->createRoot("turn");
    auto& beam = go.addChild("beam").addComponent<core::SpriteRenderer>();
    auto& flash = go.addChild("flash").addComponent<core::SpriteRenderer>();
    auto& sweep = go.addComponent<LiveSweep>();
    sweep.beam = &beam;
    sweep.flash = &flash;
    sweep.period = 8;
    sweep.beamAlpha = 0.5f;
    sweep.flashMin = 0.2f;
    sweep.flashMax = 1.f;
    struct Step {
        float at;            // seconds since the start
        float scaleX, flashAlpha, beamAlpha;
    };
    // One turn in 8 s: out to the right, facing us, out to the left, away.
    const Step steps[] = {
        {0.5f, 0.924f, 0.2f, 0.377f},
        {2.f, 0.f, 1.f, 0.5f},
        {4.f, -1.f, 0.2f, 0.3f},
        {6.f, 0.f, 0.2f, 0.1f},
        {8.f, 1.f, 0.2f, 0.3f},
    };
    float ran = 0;
    for (const Step& s : steps) {
        Run(s.at - ran);
        ran = s.at;
        EXPECT_NEAR(go.localScale().x, s.scaleX, 0.02f) << s.at;
        EXPECT_NEAR(go.localScale().y, 1.f, 1e-4f) << s.at;
        EXPECT_NEAR(flash.color.a, s.flashAlpha, 0.02f) << s.at;
        EXPECT_NEAR(beam.color.a, s.beamAlpha, 0.02f) << s.at;
    }
}

TEST_F(LiveEffects, ShootingStarCrossesThenPausesWithinItsRange) {
    auto& go = scene->createRoot("star");
    auto& sprite = go.addComponent<core::SpriteRenderer>();
    auto& star = go.addComponent<LiveShootingStar>();
    star.sprite = &sprite;
    star.from = {0, 0};
    star.to = {300, 100};
    star.duration = 0.5f;
    star.minGap = 1.f;
    star.maxGap = 2.f;
    star.seed = 7;
    engine->runFrames(1);
    EXPECT_NEAR(go.localRotation(), 18.43f, 0.05f);  // along its path
    // Over 20 s: every flight is one duration long, goes from one end to the
    // other, shows only while it flies; every pause lies in the range.
    std::vector<int> pauses, flights;
    bool flying = false;
    int run = 1;
    float lastX = -1;
    for (int f = 0; f < 20 * 60; ++f) {
        engine->runFrames(1);
        if (star.flying() != flying) {
            (flying ? flights : pauses).push_back(run);
            flying = star.flying();
            run = 0;
            lastX = -1;
        }
        ++run;
        if (flying) {
            EXPECT_GT(go.localPosition().x, lastX);
            EXPECT_NEAR(go.localPosition().y, go.localPosition().x / 3.f, 0.01f);
            lastX = go.localPosition().x;
        } else {
            EXPECT_EQ(sprite.color.a, 0.f);
        }
    }
    ASSERT_GE(flights.size(), 6u);
    for (int frames : flights) EXPECT_NEAR(frames, 30, 1);
    for (int frames : pauses) {
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 121);
    }
    // Not the same pause every time.
    EXPECT_NE(*std::min_element(pauses.begin(), pauses.end()), *std::max_element(pauses.begin(), pauses.end()));
}

TEST_F(LiveEffects, EveryShippedTemplateBuildsAroundThePictureCentre) {
    const core::Texture picture = engine->system<core::Renderer>()->solidTexture(1080, 1920, core::Color::white());
    EXPECT_EQ(Build("Waterfall", picture), nullptr);
    for (const char* name : {kLake, kLighthouse, kBalloons, kAurora}) {
        ASSERT_TRUE(WqArtManager::HasLiveTemplate(name)) << name;
        std::unique_ptr<core::GameObject> root = Build(name, picture);
        ASSERT_TRUE(root) << name;
        ASSERT_FALSE(root->children().empty()) << name;
        // Every motion that drives a sprite has one.
        std::vector<const core::GameObject*> all{root.get()};
        for (size_t i = 0; i < all.size(); ++i)
            for (const auto& child : all[i]->children()) all.push_back(child.get());
        for (const core::GameObject* go : all) {
            if (auto* pulse = go->getComponent<LivePulse>()) {
                EXPECT_NE(pulse->sprite, nullptr) << name << " " << go->name();
            }
            if (auto* star = go->getComponent<LiveShootingStar>()) {
                EXPECT_NE(star->sprite, nullptr) << name << " " << go->name();
            }
            if (auto* sweep = go->getComponent<LiveSweep>()) {
                EXPECT_NE(sweep->beam, nullptr) << name;
                EXPECT_NE(sweep->flash, nullptr) << name;
            }
        }
        // Everything it draws starts within the picture (a little margin for
        // clouds and gulls coming in from the side).
        for (const auto& child : root->children()) {
            const core::Vec2 p = child->localPosition();
            EXPECT_LE(std::abs(p.x), 540.f + 300.f) << name << " " << child->name();
            EXPECT_LE(std::abs(p.y), 960.f) << name << " " << child->name();
        }
    }
}

}  // namespace
