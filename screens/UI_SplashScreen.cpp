// "UI_SplashScreen": the studio's mark pops in on a deep purple field with
// a soft glow, the studio's name rises under it, sparkles twinkle while the
// title loads.
#include "screens/UI_SplashScreen.h"

#include "core/Engine.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/anim/AnimationClip.h"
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
}  // namespace

void UI_SplashScreen::Build(core::Scene& scene) {
    auto& root = scene.createRoot(SceneNames::kSplash);
    auto& splash = root.addComponent<UI_SplashScreen>();
    auto& canvas = root.addChild("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    build::rect(canvas, "background", Place::fill(), MenuLook::kBrandDeep);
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

    // Taps reach the splash through the input events, so it needs no event
    // system of its own; the title brings the menu objects.
}
