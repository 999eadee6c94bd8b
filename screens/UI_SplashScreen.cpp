// "UI_SplashScreen": the studio's mark pops in with a chime and a ring of
// sparkles on a deep purple field whose corners drift through the brand's
// colours, the studio's name rises under it, sparkles twinkle while the
// title loads.
#include "screens/UI_SplashScreen.h"

#include "audio_anim/AnimController.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/GradientShaderAnimator.h"
#include "audio_anim/SoundTable.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/anim/AnimationClip.h"
#include "core/gfx/Material.h"
#include "core/gfx/ParticleBurst.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/UiBuild.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/SceneNames.h"

using namespace core::ui;

void UI_SplashScreen::start() {
    core::time().targetFrameRate = 60;
    ZvAnalytics::LogScreen("Splash");
    if (anim) {
        anim->onEvent = [this](const std::string& name) {
            if (name == "AnimSetLoopTimeFromAnim") AnimSetLoopTimeFromAnim();
            else if (name == "AnimReadyToFadeOut") AnimReadyToFadeOut();
            else if (name == "OnAnimComplete") OnAnimComplete();
        };
        anim->play(kClipName);
    }
    startTask(StartLoadUI());
}

core::Task UI_SplashScreen::StartLoadUI() {
    animIsComplete = false;
    co_await core::endOfFrame();
    async = core::engine().scenes().loadSceneAsync(SceneNames::kTitle, core::LoadSceneMode::Single);
    async->allowSceneActivation = false;
    auto loaded = core::waitFor(async);
    co_await loaded;
}

void UI_SplashScreen::update(float) {
    // A tap means the player has seen enough of the intro.
    for (const auto& e : core::input().pointerEvents())
        if (e.type == core::PointerEvent::Type::Down) animIsComplete = true;
    if (animIsComplete && async) async->allowSceneActivation = true;
}

void UI_SplashScreen::AnimSetLoopTimeFromAnim() {
    if (auto* s = anim ? anim->state(kClipName) : nullptr) animLoopTime = s->time();
}

void UI_SplashScreen::AnimReadyToFadeOut() {
    if (auto* s = anim ? anim->state(kClipName) : nullptr) s->setTime(animLoopTime);
}

void UI_SplashScreen::OnAnimComplete() { animIsComplete = true; }

namespace {
using core::AnimationCurve;
using core::AnimProperty;

std::shared_ptr<core::AnimationClip> SplashClip() {
    using S = UI_SplashScreen;
    auto clip = std::make_shared<core::AnimationClip>(S::kClipName);
    // The mark pops in with an overshoot, the glow swells behind it.
    clip->scale("Canvas/mark", AnimationCurve::smooth({{0, 0.2f}, {0.38f, 1.12f}, {0.6f, 0.97f}, {0.75f, 1},
                                                       {S::kLoopStart, 1}, {1.45f, 1.04f}, {S::kLoopEnd, 1}}))
        .curve("Canvas/mark", AnimProperty::Alpha, AnimationCurve::smooth({{0, 0}, {0.25f, 1}}))
        .curve("Canvas/mark", AnimProperty::Rotation, AnimationCurve::smooth({{0, -25}, {0.6f, 4}, {0.8f, 0},
                                                                              {S::kLoopStart, 0}, {1.45f, -3}, {S::kLoopEnd, 0}}))
        .scale("Canvas/glow", AnimationCurve::smooth({{0, 0.6f}, {0.6f, 2.0f}, {S::kLoopStart, 2.0f}, {1.45f, 2.15f},
                                                     {S::kLoopEnd, 2.0f}}))
        .curve("Canvas/glow", AnimProperty::Alpha, AnimationCurve::smooth({{0, 0}, {0.5f, 1}}))
        // The name fades in under the mark.
        .curve("Canvas/studioName", AnimProperty::Alpha, AnimationCurve::smooth({{0, 0}, {0.4f, 0}, {0.75f, 1}}))
        .curve("Canvas/tagline", AnimProperty::Alpha, AnimationCurve::smooth({{0, 0}, {0.6f, 0}, {0.95f, 1}}))
        // Sparkles twinkle through the loop part.
        .scale("Canvas/sparkle_1", AnimationCurve::smooth({{0, 0}, {0.7f, 0}, {0.9f, 1.2f}, {1.2f, 0.3f}, {1.55f, 1.1f}, {S::kLoopEnd, 0.6f}}))
        .scale("Canvas/sparkle_2", AnimationCurve::smooth({{0, 0}, {0.8f, 0}, {1.05f, 1}, {1.4f, 0.2f}, {1.7f, 1}, {S::kLoopEnd, 0.5f}}))
        .scale("Canvas/sparkle_3", AnimationCurve::smooth({{0, 0}, {0.9f, 0}, {1.1f, 0.9f}, {1.5f, 0.4f}, {S::kLoopEnd, 0.9f}}))
        .event(S::kLoopStart, "AnimSetLoopTimeFromAnim")
        .event(S::kCompleteAt, "OnAnimComplete")
        .event(S::kLoopEnd, "AnimReadyToFadeOut")
        .setLength(S::kLoopEnd);
    return clip;
}
// The deep purple field, its four corners drifting slowly through the
// brand's purples and blues.
void BuildBackground(core::GameObject& canvas) {
    auto& field = build::rect(canvas, "background", Place::fill(), core::Color::white());
    auto material = std::make_shared<core::Material>(core::MaterialMode::VertexGradient, "SplashField");
    field.gameObject().addComponent<core::UiMaterial>().material = material;
    const core::Color deep = MenuLook::kBrandDeep, brand = MenuLook::kBrand;
    const core::Color violet = core::Color::hex(0x592D93), night = core::Color::hex(0x241A6B);
    auto ramp = [](std::vector<core::Color> colours) {
        std::vector<core::GradientColorKey> keys;
        for (size_t i = 0; i < colours.size(); ++i)
            keys.push_back({colours[i], static_cast<float>(i) / static_cast<float>(colours.size() - 1)});
        return core::Gradient(keys, {{1.f, 0.f}, {1.f, 1.f}});
    };
    auto& g = field.gameObject().addComponent<GradientShaderAnimator>();
    g.image = &field;
    // Corners: top-left, top-right, bottom-right, bottom-left; the top stays
    // lighter than the bottom, each corner on its own slow cycle.
    g.anims = {{ramp({brand, violet, deep, brand}), 0.13f, 0.f},
               {ramp({violet, brand, violet}), 0.11f, 0.4f},
               {ramp({night, deep, night}), 0.09f, 0.2f},
               {ramp({deep, night, violet, deep}), 0.12f, 0.7f}};
}

core::ParticleBurst& Sparkles(core::GameObject& canvas, const char* name, int count) {
    auto& go = build::element(canvas, name, Place::at({0.5f, 0.42f}, {10, 10}));
    auto& b = go.addComponent<core::ParticleBurst>();
    b.drawInScreenSpace = true;
    b.sortingOrder = 1;  // over the splash's canvas
    b.texture = build::sprite("sprites/decor/sparkle.svg", {64, 64}).texture;
    b.burstCount = count;
    b.lifetime = {0.6f, 1.1f};
    b.speed = {800, 1300};
    b.gravity = {0, 0};
    b.drag = 2.2f;
    b.startSize = {30, 60};
    b.startColor = MenuLook::kGold;
    b.sizeOverLife = core::AnimationCurve::smooth({{0, 0.3f}, {0.2f, 1}, {1, 0.1f}});
    b.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    return b;
}

// The splash's states over the clip: its intro plays as authored (the
// clip's own events hold it on its loop part), a chime and a ring of
// sparkles greet the mark as it pops, and stray twinkles drift out while
// the title loads.
void AddEffects(core::GameObject& root, core::GameObject& canvas, core::Animation& anim) {
    auto* sounds = SoundTable::BuildGroup(root.addChild("audioGroup"), "splash");
    auto& ring = Sparkles(canvas, "markSparkles", 22);
    auto& twinkle = Sparkles(canvas, "twinkles", 2);
    twinkle.speed = {220, 420};
    twinkle.startColor = core::Color::white();

    using EventType = AnimControllerEvent::EventType;
    AnimControllerEvent chime;
    chime.eventType = EventType::PlayAudioPlayer;
    chime.eventTime = 0.3f;
    chime.audioPlayer = sounds ? sounds->GetAudioPlayer("MarkPop") : nullptr;
    AnimControllerEvent pop;
    pop.eventType = EventType::PlayParticles;
    pop.eventTime = 0.36f;
    pop.particles = &ring;
    AnimControllerTimeline drift;
    drift.initialDelay = 0.9f;
    drift.max = 0.45f;
    AnimControllerEvent glint;
    glint.eventType = EventType::PlayParticles;
    glint.particles = &twinkle;
    drift.events = {glint};

    AnimControllerState intro;
    intro.name = "Intro";
    intro.playMode = AnimControllerState::PlayMode::TakeSettingFromClip;
    AnimControllerAnimation clip;
    clip.animationClip = anim.getClip(UI_SplashScreen::kClipName);
    clip.crossFadeTime = 0;
    clip.events = {chime, pop};
    intro.animations = {clip};
    intro.timelines = {drift};

    auto& ctl = root.addComponent<AnimController>();
    ctl.anim = &anim;
    ctl.states = {intro};
    ctl.playAutomatically = true;
    ctl.playAutomaticState = intro.name;
}
}  // namespace

void UI_SplashScreen::Build(core::Scene& scene) {
    auto& root = scene.createRoot(SceneNames::kSplash);
    auto& splash = root.addComponent<UI_SplashScreen>();
    auto& canvas = root.addChild("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    BuildBackground(canvas);
    // Rasterised small and scaled up: a soft gradient loses nothing, and
    // the splash must come up at once.
    build::image(canvas, "glow", "sprites/splash/splash_glow.svg", Place::at({0.5f, 0.42f}, {600, 600}));
    build::image(canvas, "mark", "sprites/splash/studio_mark.svg", Place::at({0.5f, 0.42f}, {520, 520}));
    const core::Vec2 sparkles[] = {{0.78f, 0.3f}, {0.22f, 0.36f}, {0.7f, 0.55f}};
    for (int i = 0; i < 3; ++i)
        build::image(canvas, "sparkle_" + std::to_string(i + 1), "sprites/splash/sparkle.svg", Place::at(sparkles[i], {110, 110}));
    auto& name = build::text(canvas, "studioName", "Quarvex", 120, Place::at({0.5f, 0.67f}, {900, 150}), core::Color::white());
    name.effect = TextEffect::Shadow;
    name.effectColor = core::Color(0.05f, 0.0f, 0.2f, 0.5f);
    name.effectDistance = {0, 6};
    auto& tagline = build::text(canvas, "tagline", "G A M E S", 52, Place::at({0.5f, 0.74f}, {900, 80}), MenuLook::kGold);
    tagline.horizontalOverflow = HorizontalWrapMode::Overflow;

    auto& anim = root.addComponent<core::Animation>();
    anim.addClip(SplashClip());
    anim.setWrapMode(core::WrapMode::ClampForever);
    splash.anim = &anim;
    AddEffects(root, canvas, anim);

    // Taps reach the splash through the input events, so it needs no event
    // system of its own; the title brings the menu objects.
}
