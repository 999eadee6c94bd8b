// What the clip states and small effects cost a frame: N animated objects
// (an AnimController choosing among three clips of four curves each, with a
// callback, a timeline and queued states), N sprite-frame animators with a
// wave and a scale pulse, each stepped through whole headless frames (no
// drawing). One iteration is one frame, so the time column is microseconds
// per frame for N objects (a 60 fps frame has 16 667). The frame's own
// engine cost is in the N = 10 rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "audio_anim/AnimController.h"
#include "audio_anim/ScaleAnimator.h"
#include "audio_anim/SpriteAnimController.h"
#include "audio_anim/WaveMove.h"
#include "core/EngineSetup.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/ui/Image.h"

namespace {
using core::AnimationCurve;
using core::AnimProperty;

// The curve targets must match the child names "body" and "arm" that BM_AnimControllers adds. Each
// curve ends on its starting value, so a repeated clip joins without a jump; for length 1.1 the
// body's middle keys fall at 0.55.
std::shared_ptr<core::AnimationClip> Clip(const std::string& name, float len) {
    auto c = std::make_shared<core::AnimationClip>(name);
    c->curve("body", AnimProperty::PositionY, AnimationCurve::smooth({{0, 0}, {len / 2, -40}, {len, 0}}))
        .curve("body", AnimProperty::Rotation, AnimationCurve::smooth({{0, -5}, {len / 2, 5}, {len, -5}}))
        .scale("body", AnimationCurve::smooth({{0, 1}, {len / 2, 1.05f}, {len, 1}}))
        .curve("arm", AnimProperty::Rotation, AnimationCurve::smooth({{0, 0}, {len / 3, -120}, {len, 0}}))
        .setLength(len);
    return c;
}

// Owns the engine for one benchmark call; the scene pointer is borrowed from it. The members are
// initialised before the constructor body, which needs the engine to register and load the scene.
struct World {
    std::unique_ptr<core::Engine> eng = core::createEngine(core::EngineConfig{.headless = true});
    core::Scene* scene = nullptr;
    World() {
        core::setLogQuiet(true);
        // Builds nothing, so the scene holds just the objects each benchmark adds.
        eng->scenes().registerScene("Bench", [](core::Scene&) {});
        scene = eng->scenes().loadSceneAdditiveNow("Bench");
    }
};

void BM_AnimControllers(benchmark::State& state) {
    World w;
    // Built once and shared by every controller, so more objects do not mean more clips.
    const auto clips = std::vector{Clip("a", 0.7f), Clip("b", 1.1f), Clip("c", 0.9f)};
    std::vector<AnimController*> ctls;
    for (int i = 0; i < state.range(0); ++i) {
        auto& go = w.scene->createRoot("actor_" + std::to_string(i));
        go.addChild("body");
        go.addChild("arm");
        auto& anim = go.addComponent<core::Animation>();
        auto& ctl = go.addComponent<AnimController>();
        ctl.anim = &anim;
        AnimControllerState idle;
        idle.name = "Idle";
        idle.playMode = AnimControllerState::PlayMode::LoopWithRestart;
        idle.speedRange = {0.8f, 1.2f};
        for (const auto& c : clips) {
            AnimControllerAnimation a;
            a.animationClip = c;
            AnimControllerEvent cb;
            cb.eventType = AnimControllerEvent::EventType::Callback;
            // Falls inside even the shortest clip, which lasts 0.7.
            cb.eventTime = 0.3f;
            a.events = {cb};
            idle.animations.push_back(a);
        }
        AnimControllerTimeline tl;
        tl.max = 0.5f;
        AnimControllerEvent tick;
        tick.eventType = AnimControllerEvent::EventType::PlayParticles;
        tl.events = {tick};
        idle.timelines = {tl};
        // The braces copy the state, so its animations and timelines have to be filled in before
        // this line.
        ctl.states = {idle};
        ctl.playAutomatically = true;
        ctl.playAutomaticState = "Idle";
        // Does nothing, so the callback's own work adds next to nothing to the figure.
        ctl.eventCallback = [](AnimControllerState&, AnimControllerEvent&) {};
        ctls.push_back(&ctl);
    }
    // Two frames outside the timed loop keep first-frame work out of the measurement.
    w.eng->runFrames(2);
    int frame = 0;
    for (auto _ : state) {
        // Every 30th frame queues the state on all controllers at once; the cost is timed too and
        // spreads over the iterations in the mean.
        if (++frame % 30 == 0)
            for (auto* c : ctls) c->QueueState("Idle");
        w.eng->runFrames(1);
    }
}
BENCHMARK(BM_AnimControllers)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SpriteWaveAndPulse(benchmark::State& state) {
    World w;
    auto* r = w.eng->system<core::Renderer>();
    std::vector<core::ui::Sprite> frames;
    // Four one-pixel white textures: the animator still has frames to switch between, though they
    // look alike.
    for (int i = 0; i < 4; ++i) frames.emplace_back(r->solidTexture(1, 1, core::Color::white()));
    for (int i = 0; i < state.range(0); ++i) {
        auto& holder = w.scene->createRoot("flier_" + std::to_string(i));
        // The wave writes the local position of the child while the pulse sits on the holder, so
        // the two effects work on separate objects.
        auto& go = holder.addChild("wings");
        auto& img = go.addComponent<core::ui::Image>();
        auto& a = go.addComponent<SpriteAnimController>();
        a.imageRenderer = &img;
        a.spriteList = frames;
        // start() copies the standalone settings into the running ones, so they are set before the
        // first frame runs. The mode is left at its default, Play.
        a.standaloneControl = true;
        a.standaloneEndMode = SpriteAnimController::EndMode::Bounce;
        a.standaloneAnimSpeed = 14;
        auto& wave = go.addComponent<WaveMove>();
        wave.xAmount = wave.yAmount = 30;
        holder.addComponent<ScaleAnimator>().scaler = 0.05f;
    }
    w.eng->runFrames(2);
    // Setup and the two frames above stay untimed; each iteration steps all the objects by one
    // frame.
    for (auto _ : state) w.eng->runFrames(1);
}
// The same object counts as the controller benchmark, so the rows can be compared.
BENCHMARK(BM_SpriteWaveAndPulse)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
