/*
 * Builds the title's mascot in code: a small tree of pictures, the keyframe clips that move it,
 * and a controller with idle, wave and hop states. He opens with a wave, settles into idle, and a
 * tap makes him hop. The clips reach their targets by path, so the names given to children in
 * Build must match the paths used in the clip functions. Events placed along the wave and hop
 * clips play sounds, fire sparkles and call back into ShowHappyEyes, which swaps the blinking eyes
 * for a happy picture and back.
 */
#include "screens/TitleMascot.h"

#include <memory>
#include <string>
#include <vector>

#include "audio_anim/AnimController.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/SoundTable.h"
#include "audio_anim/SpriteAnimController.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/gfx/ParticleBurst.h"
#include "core/ui/Button.h"
#include "ui/UIHelper.h"

using namespace core::ui;
using core::AnimationCurve;
using core::AnimProperty;
using EventType = AnimControllerEvent::EventType;
using PlayMode = AnimControllerState::PlayMode;
using MultiClipMode = AnimControllerState::MultiClipMode;

namespace {
constexpr const char* kArt = "sprites/mascot/";
// Size of the body's box and of the eye sprites alike, so that every eye picture lies exactly over
// the body.
constexpr core::Vec2 kSize{300, 300};
// The star rests just above his head, hidden (local y of its holder).
constexpr float kStarRestY = -120;
// Over the title's canvas, under nothing else of the title.
constexpr int kParticleOrder = 1;

std::string Art(const char* file) { return std::string(kArt) + file; }

// Clip building: all paths are below the holder ("bob/squash/armRight").
using ClipPtr = std::shared_ptr<core::AnimationClip>;
// The length is set outright because many curves end early: the wave's squash has its last key at
// 0.45 s of a 1.8 s clip.
ClipPtr NewClip(const char* name, float length) {
    auto c = std::make_shared<core::AnimationClip>(name);
    c->setLength(length);
    return c;
}

// Breathing: a slow squash and stretch from his feet.
ClipPtr BreatheClip() {
    // First and last keys are equal, so the loop closes without a jump. The arm angles of 8 and -8
    // are the resting pose that the other clips also start and end on; keep them in step, or
    // changes between states will show a swing.
    auto c = NewClip("BobBreathe", 2.4f);
    c->curve("bob/squash", AnimProperty::ScaleX, AnimationCurve::smooth({{0, 1}, {1.2f, 0.975f}, {2.4f, 1}}))
        .curve("bob/squash", AnimProperty::ScaleY, AnimationCurve::smooth({{0, 1}, {1.2f, 1.035f}, {2.4f, 1}}))
        .curve("bob/squash/armLeft", AnimProperty::Rotation, AnimationCurve::smooth({{0, 8}, {1.2f, 13}, {2.4f, 8}}))
        .curve("bob/squash/armRight", AnimProperty::Rotation, AnimationCurve::smooth({{0, -8}, {1.2f, -13}, {2.4f, -8}}));
    return c;
}

// Looking about: a lean one way, then the other, while breathing.
ClipPtr LookClip() {
    // Two equal keys in a row hold a pose: he stays at -7 degrees from 0.5 to 1.1 s, then at 5
    // from 1.5 to 2.0 s.
    auto c = NewClip("BobLook", 2.4f);
    c->curve("bob", AnimProperty::Rotation, AnimationCurve::smooth({{0, 0}, {0.5f, -7}, {1.1f, -7}, {1.5f, 5}, {2.0f, 5}, {2.4f, 0}}))
        .curve("bob/squash", AnimProperty::ScaleY, AnimationCurve::smooth({{0, 1}, {1.2f, 1.03f}, {2.4f, 1}}))
        .curve("bob/squash/armLeft", AnimProperty::Rotation, AnimationCurve::smooth({{0, 8}, {0.5f, 20}, {1.5f, 4}, {2.4f, 8}}))
        .curve("bob/squash/armRight", AnimProperty::Rotation, AnimationCurve::smooth({{0, -8}, {0.5f, -4}, {1.5f, -20}, {2.4f, -8}}));
    return c;
}

// Waving: the right arm goes up and waves three times, a little bounce.
ClipPtr WaveClip() {
    // The raised arm swings between about -120 and -155 degrees and is back at rest by 1.55 s. The
    // bounce to -14 is upwards, since y runs down.
    auto c = NewClip("BobWave", 1.8f);
    c->curve("bob/squash/armRight", AnimProperty::Rotation,
             AnimationCurve::smooth({{0, -8}, {0.25f, -150}, {0.45f, -120}, {0.65f, -155}, {0.85f, -120}, {1.05f, -155},
                                     {1.25f, -125}, {1.55f, -8}, {1.8f, -8}}))
        .curve("bob/squash/armLeft", AnimProperty::Rotation, AnimationCurve::smooth({{0, 8}, {0.3f, 16}, {1.5f, 16}, {1.8f, 8}}))
        .curve("bob", AnimProperty::Rotation, AnimationCurve::smooth({{0, 0}, {0.3f, 6}, {1.4f, 6}, {1.8f, 0}}))
        .curve("bob", AnimProperty::PositionY, AnimationCurve::smooth({{0, 0}, {0.2f, -14}, {0.4f, 0}, {1.8f, 0}}))
        .curve("bob/squash", AnimProperty::ScaleY, AnimationCurve::smooth({{0, 1}, {0.1f, 0.94f}, {0.25f, 1.04f}, {0.45f, 1}}));
    return c;
}

// Hopping: crouch, spring up with a star rising from his head, land with a
// squash, settle. His shadow shrinks while he is in the air.
ClipPtr HopClip() {
    // The curves share key times and must be moved together: crouch at 0.15 s, top of the jump at
    // 0.42 s, where the shadow is smallest, and landing at 0.62 s, where the squash is deepest.
    // The hop's sound and sparkle times in Build follow the same beats. The star stays hidden
    // until 0.3 s, then climbs from -120 to -230 and has faded out by 1.0 s.
    auto c = NewClip("BobHop", 1.1f);
    c->curve("bob", AnimProperty::PositionY, AnimationCurve::smooth({{0, 0}, {0.15f, 8}, {0.42f, -95}, {0.62f, 0}, {1.1f, 0}}))
        .curve("bob/squash", AnimProperty::ScaleX,
               AnimationCurve::smooth({{0, 1}, {0.15f, 1.14f}, {0.3f, 0.9f}, {0.62f, 1.18f}, {0.78f, 0.96f}, {0.95f, 1}}))
        .curve("bob/squash", AnimProperty::ScaleY,
               AnimationCurve::smooth({{0, 1}, {0.15f, 0.84f}, {0.3f, 1.12f}, {0.62f, 0.82f}, {0.78f, 1.05f}, {0.95f, 1}}))
        .curve("bob/squash/armLeft", AnimProperty::Rotation, AnimationCurve::smooth({{0, 8}, {0.3f, 120}, {0.6f, 30}, {1.1f, 8}}))
        .curve("bob/squash/armRight", AnimProperty::Rotation, AnimationCurve::smooth({{0, -8}, {0.3f, -120}, {0.6f, -30}, {1.1f, -8}}))
        .curve("shadow", AnimProperty::ScaleX, AnimationCurve::smooth({{0, 1}, {0.15f, 1.08f}, {0.42f, 0.6f}, {0.62f, 1.1f}, {0.8f, 1}}))
        .curve("shadow", AnimProperty::Alpha, AnimationCurve::smooth({{0, 1}, {0.42f, 0.5f}, {0.62f, 1}}))
        .curve("star", AnimProperty::PositionY, AnimationCurve::smooth({{0, kStarRestY}, {0.3f, kStarRestY}, {0.9f, kStarRestY - 110}}))
        .curve("star", AnimProperty::Alpha, AnimationCurve::linear({{0, 0}, {0.3f, 0}, {0.42f, 1}, {0.75f, 1}, {1.0f, 0}}))
        .curve("star", AnimProperty::Rotation, AnimationCurve::linear({{0.3f, -30}, {1.0f, 40}}))
        .scale("star", AnimationCurve::smooth({{0.3f, 0.4f}, {0.5f, 1.2f}, {0.7f, 1}}));
    return c;
}

// Pairs a clip with its cross-fade time and the events to fire along it; event times count in
// seconds from the clip's start.
AnimControllerAnimation Anim(ClipPtr clip, float crossFade, std::vector<AnimControllerEvent> events = {}) {
    AnimControllerAnimation a;
    a.animationClip = std::move(clip);
    a.crossFadeTime = crossFade;
    a.events = std::move(events);
    return a;
}

// Sets only time and type. The helpers below each add the one field their type needs.
AnimControllerEvent At(float time, EventType type) {
    AnimControllerEvent e;
    e.eventTime = time;
    e.eventType = type;
    return e;
}
// The text is compared in Build's eventCallback: "HappyEyes" turns the happy eyes on, and any
// other text turns them off.
AnimControllerEvent Call(float time, const char* text) {
    auto e = At(time, EventType::Callback);
    e.callbackText = text;
    return e;
}
// `player` may be null, as Build's lookup gives null when there is no sound group.
AnimControllerEvent Sound(float time, AudioPlayer* player) {
    auto e = At(time, EventType::PlayAudioPlayer);
    e.audioPlayer = player;
    return e;
}
// Keeps a bare pointer, so the burst must live as long as the controller; Build puts both under
// the same holder.
AnimControllerEvent Particles(float time, core::ParticleBurst* burst) {
    auto e = At(time, EventType::PlayParticles);
    e.particles = burst;
    return e;
}

// Makes an emitter with the settings the two effects share and returns it, so that the caller can
// change what differs. Positive y gravity pulls the sparkles down.
core::ParticleBurst& Sparkles(core::GameObject& parent, const char* name, core::Vec2 at, int count, core::Color tint) {
    auto& go = build::element(parent, name, Place::at({0.5f, 0.5f}, {10, 10}, at));
    auto& burst = go.addComponent<core::ParticleBurst>();
    burst.drawInScreenSpace = true;
    burst.sortingOrder = kParticleOrder;
    burst.texture = build::sprite("sprites/decor/sparkle.svg", {64, 64}).texture;
    burst.burstCount = count;
    burst.lifetime = {0.5f, 0.9f};
    burst.speed = {180, 460};
    burst.gravity = {0, 260};
    burst.drag = 1.5f;
    burst.startSize = {26, 48};
    burst.startColor = tint;
    // Keys run from 0 to 1 over a particle's life. One that lives 0.9 s is at full size after 0.18
    // s and, by the gradient below, starts to fade after about 0.59 s.
    burst.sizeOverLife = AnimationCurve::smooth({{0, 0.3f}, {0.2f, 1}, {1, 0.1f}});
    burst.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.65f}, {0.f, 1.f}});
    return burst;
}
}  // namespace

// Creates the parts before the states, because the events store pointers to the audio players and
// particle bursts.
TitleMascot& TitleMascot::Build(core::GameObject& parent, const Place& place) {
    auto& holder = build::element(parent, "mascot", place);
    auto& mascot = holder.addComponent<TitleMascot>();
    auto* sounds = SoundTable::BuildGroup(holder.addChild("audioGroup"), "title");
    auto player = [sounds](const char* name) { return sounds ? sounds->GetAudioPlayer(name) : nullptr; };

    // Shadow and star are siblings of `bob`, not children, so a hop lifts him while the shadow
    // stays on the ground and the star follows its own curve.
    build::image(holder, "shadow", Art("mascot_shadow.svg"), Place::at({0.5f, 0.95f}, {240, 40})).raycastTarget = false;
    auto& star = build::image(holder, "star", Art("mascot_star.svg"), Place::at({0.5f, 0.5f}, {64, 64}, {0, kStarRestY}));
    star.raycastTarget = false;
    // Hidden from the start. Only the hop clip has curves for the star, so that clip must also end
    // with it invisible.
    star.color.a = 0;
    // Two nested elements split the motion: `bob` takes lift and lean, `squash` takes the scaling,
    // and the arms, body and eyes inside follow both.
    auto& bob = build::element(holder, "bob", Place::fill());
    // Squashes from his feet.
    auto& squash = build::element(bob, "squash", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kSize});
    // Arms hang from his shoulders, behind him.
    const Place shoulder{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 10.f / 120.f}, {0, 10}, {80, 120}};
    // The arms share one place, pivoting 10 down a picture 120 high, and differ only in x. Their
    // names are the last step of the clips' paths.
    for (const auto& [name, x] : {std::pair{"armLeft", -100.f}, std::pair{"armRight", 100.f}}) {
        Place p = shoulder;
        p.position.x = x;
        build::image(squash, name, Art("mascot_arm.svg"), p).raycastTarget = false;
    }
    build::image(squash, "body", Art("mascot_body.svg"), Place::fill()).raycastTarget = false;
    auto& eyesImage = build::image(squash, "eyes", Art("mascot_eyes_open.svg"), Place::fill());
    eyesImage.raycastTarget = false;
    auto& eyes = eyesImage.gameObject().addComponent<SpriteAnimController>();
    eyes.id = "blink";
    eyes.imageRenderer = &eyesImage;
    const Sprite open = build::sprite(Art("mascot_eyes_open.svg"), kSize);
    const Sprite half = build::sprite(Art("mascot_eyes_half.svg"), kSize);
    // Half-closed appears twice so that the lids pass through it both closing and opening. Open
    // must stay first, since ShowHappyEyes returns to frame 0.
    eyes.spriteList = {open, half, build::sprite(Art("mascot_eyes_closed.svg"), kSize), half};
    eyes.standaloneControl = true;
    eyes.standaloneMode = SpriteAnimController::Mode::Play;
    eyes.standaloneEndMode = SpriteAnimController::EndMode::PauseThenLoop;
    eyes.standaloneAnimSpeed = 16;
    // A range instead of one fixed pause keeps the blinks from falling into a steady beat.
    eyes.endPauseTimeRangeMin = 1.6f;
    eyes.endPauseTimeRangeMax = 4.2f;
    mascot.eyes = &eyes;
    mascot.happyEyes = build::sprite(Art("mascot_eyes_happy.svg"), kSize);

    // Placed low on him, as these sparkles go off at 0.6 s, just as he lands.
    auto& hopBurst = Sparkles(holder, "hopSparkles", {0, 120}, 16, core::Color::hex(0xFFE27A));
    auto& twinkle = Sparkles(holder, "twinkle", {110, -90}, 3, core::Color::white());
    // Overrides the shared settings: slower sparkles that live longer and, with negative gravity,
    // drift upwards.
    twinkle.speed = {40, 110};
    twinkle.gravity = {0, -40};
    twinkle.lifetime = {0.7f, 1.1f};

    // The whole of him takes the tap.
    auto& face = holder.addComponent<Image>();
    // Fully transparent, there only to give the button an area. The pictures inside have
    // raycastTarget off, so they do not take the tap from it.
    face.color = core::Color(1, 1, 1, 0);
    mascot.button = &holder.addComponent<Button>();
    // No pressed or disabled look is wanted, as the button's own image is invisible.
    mascot.button->transition = Selectable::Transition::None;

    auto& anim = holder.addComponent<core::Animation>();
    auto& ctl = holder.addComponent<AnimController>();
    ctl.anim = &anim;
    AnimControllerState idle;
    idle.name = kIdle;
    idle.playMode = PlayMode::LoopWithRestart;
    idle.multiClipMode = MultiClipMode::Random;
    idle.speedRange = {0.9f, 1.1f};
    // Breathing is listed twice, so it holds two of the three entries the random choice draws from
    // and looking about stays the rarer one.
    idle.animations = {Anim(BreatheClip(), 0.3f), Anim(BreatheClip(), 0.3f), Anim(LookClip(), 0.3f)};
    AnimControllerTimeline glint;
    glint.initialDelay = 1.2f;
    glint.max = 3.6f;
    // The twinkle hangs on a timeline of the idle state and not on a clip, so it does not depend
    // on which idle clip was picked.
    glint.events = {Particles(0, &twinkle)};
    idle.timelines = {glint};

    AnimControllerState wave;
    wave.name = kWave;
    wave.playMode = PlayMode::Once;
    wave.nextState = kIdle;
    // The eyes go back at 1.5 s, inside the 1.8 s clip. An event placed past the clip's length
    // could be missed and leave the happy eyes on with the blinking paused.
    wave.animations = {Anim(WaveClip(), 0.15f, {Call(0.1f, "HappyEyes"), Sound(0.2f, player("MascotWave")),
                                                Call(1.5f, "EyesBack")})};

    AnimControllerState hop;
    hop.name = kHop;
    hop.playMode = PlayMode::Once;
    hop.nextState = kIdle;
    // Carries its own pair of eye calls, so a hop that cuts a wave short still ends with the eyes
    // restored.
    hop.animations = {Anim(HopClip(), 0.1f, {Call(0.05f, "HappyEyes"), Sound(0.16f, player("MascotHop")),
                                             Particles(0.6f, &hopBurst), Call(0.95f, "EyesBack")})};

    // The list takes copies, so finish each state above this line; later changes to the locals
    // would not reach the controller.
    ctl.states = {idle, wave, hop};
    ctl.playAutomatically = true;
    ctl.playAutomaticState = kWave;  // hello!
    // Captures the mascot by reference, which holds because it and the controller are components
    // of the same holder.
    ctl.eventCallback = [&mascot](AnimControllerState&, AnimControllerEvent& e) {
        mascot.ShowHappyEyes(e.callbackText == "HappyEyes");
    };
    mascot.controller = &ctl;
    return mascot;
}

// The tap is connected here and not in Build, using the button that Build stored.
void TitleMascot::start() {
    UIHelper::AddButton(button, [this] { Tapped(); }, false);
}

// A tap during idle or a wave starts the hop at once. A tap during a hop does not restart it but
// lines up one wave to follow.
void TitleMascot::Tapped() {
    if (!controller) return;
    if (controller->IsInState(kHop)) {
        // Only an empty queue takes the wave, so three quick taps give one hop and one queued
        // wave, not two.
        if (controller->stateQueue.empty()) controller->QueueState(kWave);
        return;
    }
    controller->SetState(kHop);
}

// Pauses the blinking before changing the picture; a running blink would overwrite the happy eyes
// with its next frame.
void TitleMascot::ShowHappyEyes(bool happy) {
    if (!eyes) return;
    eyes->Pause(happy);
    if (happy) {
        // Written straight to the image, since the happy picture is not one of the blink's frames.
        if (eyes->imageRenderer) eyes->imageRenderer->sprite = happyEyes;
    } else {
        // Puts the open eyes back at once, so the happy picture does not linger until the blink
        // next changes frame.
        eyes->SetFrameIndex(0);
    }
}
