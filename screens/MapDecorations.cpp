#include "screens/MapDecorations.h"

#include <memory>
#include <string>

#include "audio_anim/AnimController.h"
#include "audio_anim/SpriteAnimController.h"
#include "audio_anim/WaveMove.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/ui/UiBuild.h"

using core::AnimationCurve;
using core::AnimProperty;
using namespace core::ui;

namespace MapDecorations {
namespace {
// Positions are from the screen's centre (the layer's pivot).
constexpr float kOffLeft = -700, kOffRight = 700;

// One crossing of the sky, `seconds` long, from x0 to x1 at about height y
// (rising a little on the way).
std::shared_ptr<core::AnimationClip> Crossing(const char* name, float x0, float x1, float y, float seconds) {
    auto c = std::make_shared<core::AnimationClip>(name);
    c->curve("balloon", AnimProperty::PositionX, AnimationCurve::linear({{0, x0}, {seconds, x1}}))
        .curve("balloon", AnimProperty::PositionY,
               AnimationCurve::smooth({{0, y + 30}, {seconds * 0.5f, y - 20}, {seconds, y + 10}}))
        .setLength(seconds);
    return c;
}

void Balloon(core::GameObject& sky) {
    auto& holder = build::element(sky, "balloon", Place::at({0.5f, 0.5f}, {170, 234}, {120, -560}));
    // Sways and bobs on the wind while it crosses.
    auto& art = build::image(holder, "art", "sprites/decor/balloon.svg", Place::fill());
    art.raycastTarget = false;
    auto& wave = art.gameObject().addComponent<WaveMove>();
    wave.speedX = 0.7f;
    wave.xAmount = 8;
    wave.speedY = 1.1f;
    wave.yAmount = 12;

    auto& anim = sky.addComponent<core::Animation>();
    auto& ctl = sky.addComponent<AnimController>();
    ctl.anim = &anim;
    auto crossing = [](std::shared_ptr<core::AnimationClip> clip) {
        AnimControllerAnimation a;
        a.animationClip = std::move(clip);
        a.crossFadeTime = 0;
        return a;
    };
    // The map opens with the balloon already in the sky, on its way out
    // to the east ...
    AnimControllerState arrive;
    arrive.name = "Arrive";
    arrive.playMode = AnimControllerState::PlayMode::Once;
    arrive.nextState = "Drift";
    arrive.animations = {crossing(Crossing("BalloonArrive", 120, kOffRight, -560, 20.f))};
    // ... and from then on crosses back and forth.
    AnimControllerState drift;
    drift.name = "Drift";
    drift.playMode = AnimControllerState::PlayMode::LoopWithRestart;
    // Back west a little lower, then east again: each crossing starts off
    // screen where the last one ended (a sequence moves on before it plays,
    // so the second clip comes first).
    drift.multiClipMode = AnimControllerState::MultiClipMode::Sequential;
    drift.speedRange = {0.85f, 1.15f};
    drift.animations = {crossing(Crossing("BalloonEast", kOffLeft, kOffRight, -560, 38.f)),
                        crossing(Crossing("BalloonWest", kOffRight, kOffLeft, -470, 44.f))};
    ctl.states = {arrive, drift};
    ctl.playAutomatically = true;
    ctl.playAutomaticState = arrive.name;
}

void Butterfly(core::GameObject& sky, int number, core::Vec2 at, float pace, float flap) {
    auto& spot = build::element(sky, "butterfly_" + std::to_string(number), Place::at({0.5f, 0.5f}, {90, 75}, at));
    auto& flier = build::element(spot, "flier", Place::fill());
    auto& wave = flier.addComponent<WaveMove>();
    wave.speedX = 0.55f * pace;
    wave.xAmount = 150;
    wave.speedY = 1.3f * pace;
    wave.yAmount = 45;
    wave.curX = static_cast<float>(number) * 2.1f;  // not in step with the other
    auto& wings = build::image(flier, "wings", "sprites/decor/butterfly_1.svg", Place::fill());
    wings.raycastTarget = false;
    auto& flapper = wings.gameObject().addComponent<SpriteAnimController>();
    flapper.imageRenderer = &wings;
    const auto frame = [](int i) {
        return build::sprite("sprites/decor/butterfly_" + std::to_string(i) + ".svg", {90, 75});
    };
    flapper.spriteList = {frame(1), frame(2), frame(3)};
    flapper.standaloneControl = true;
    flapper.standaloneMode = SpriteAnimController::Mode::Play;
    flapper.standaloneEndMode = SpriteAnimController::EndMode::Bounce;
    flapper.standaloneAnimSpeed = flap;
    flapper.standaloneInitialFrame = number % 3;
}
}  // namespace

core::GameObject& Build(core::GameObject& canvas) {
    auto& sky = build::element(canvas, "Sky", Place::fill());
    Balloon(sky);
    Butterfly(sky, 1, {-150, 700}, 1.f, 16.f);
    Butterfly(sky, 2, {190, 760}, 0.8f, 13.f);
    return sky;
}

}  // namespace MapDecorations
