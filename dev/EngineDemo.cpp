/*
 * Builds a demo scene in two layers: world sprites seen by a camera, then a canvas with text, a
 * button and a scroll list. Small components bring it to life: one moves a sprite from a
 * coroutine, one turns a sprite every update, and one answers button taps. The world must be built
 * before the UI, because the tap counter looks up the star by its path.
 */
#include "dev/EngineDemo.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Task.h"
#include "core/anim/Tween.h"
#include "core/audio/AudioSource.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/UiBuild.h"
#include "ui/SceneNames.h"

namespace core {
namespace {

using namespace core::ui;

constexpr Color kInk = Color::hex(0x3B2A5A);
constexpr Color kGold = Color::hex(0xFFC93C);

// Bobs its object up and down forever: the demo's cooperative task.
class Bobber : public Component {
public:
    float amplitude = 30;
    void start() override { startTask(bob()); }

private:
    Task bob() {
        // Read once, before the first move. Every target is measured from this point, so the
        // object does not drift over many cycles.
        const Vec2 base = gameObject().localPosition();
        for (bool up = true;; up = !up) {
            // Y grows downwards, so the negative offset is the upward one. With amplitude 30 the
            // first leg covers 30 units from the base and each later one 60, from 30 above to 30
            // below or back.
            tweenPosition(gameObject(), base + Vec2{0, up ? -amplitude : amplitude}, 0.6f).setEase(Ease::InOutSine);
            // Equal to the tween's duration, so one leg ends about when the next begins; change
            // the two together.
            co_await waitSeconds(0.6f);
        }
    }
};

class Spinner : public Component {
public:
    float degreesPerSecond = 40;
    // Scaled by dt, so the speed does not depend on the frame rate: 40 degrees per second is a
    // full turn in 9 seconds.
    void update(float dt) override { gameObject().setLocalRotation(gameObject().localRotation() + degreesPerSecond * dt); }
};

// Counts the demo button's taps and shows them.
class TapCounter : public Component {
public:
    Text* label = nullptr;
    GameObject* star = nullptr;
    audio::AudioSource* sound = nullptr;
    int taps = 0;
    void onTap() {
        ++taps;
        label->text = "Taps: " + std::to_string(taps);
        if (star) {
            // A quick second tap can arrive in the middle of a pulse. Ending the old tween and
            // resetting the scale to 1 keeps pulses from building on an enlarged star.
            killTweens(*star, true);
            star->setLocalScale(1.f);
            // Two yoyo loops make one pulse: up to 1.35 in 0.18 s and back to 1 in another 0.18 s.
            tweenScale(*star, 1.35f, 0.18f).setEase(Ease::OutBack).setLoops(2, LoopType::Yoyo);
        }
        if (sound) sound->play();
        logDebug("demo button tapped " + std::to_string(taps));
    }
};

SpriteRenderer& addSprite(GameObject& parent, const std::string& name, const std::string& path, Vec2 pos, Vec2 size) {
    GameObject& go = parent.addChild(name);
    go.setLocalPosition(pos);
    auto& sr = go.addComponent<SpriteRenderer>();
    // Needs a running Renderer. The texture is requested at the size the sprite is drawn, with
    // fractions cut off.
    sr.texture = engine().system<Renderer>()->loadTexture(path, static_cast<int>(size.x), static_cast<int>(size.y));
    sr.size = size;
    return sr;
}

void buildWorld(Scene& scene) {
    GameObject& camGo = scene.createRoot("Main Camera");
    // The middle of a 1080 by 1920 view, which puts world (0, 0) at the top-left corner like the
    // canvas coordinates.
    camGo.setLocalPosition({540, 960});
    camGo.addComponent<Camera>().backgroundColor = Color::hex(0x6A3FD6);

    GameObject& world = scene.createRoot("World");
    auto& bg = addSprite(world, "background", "sprites/backgrounds/round_bg_land2.jpg", {540, 960}, {1080, 1920});
    bg.sortingOrder = -10;
    bg.blend = BlendMode::None;  // an opaque picture: no blending needed
    addSprite(world, "orb", "sprites/round/ball_B.svg", {190, 300}, {170, 170}).gameObject().addComponent<Bobber>();
    addSprite(world, "star", "demo/star.svg", {890, 300}, {180, 180}).gameObject().addComponent<Spinner>();
    const char* balls[] = {"ball_B", "ball_I", "ball_N", "ball_G", "ball_O"};
    for (int i = 0; i < 5; ++i) {
        // Centres lie 190 apart, at x = 160, 350, 540, 730 and 920; buildUi() repeats this formula
        // for the numbers.
        auto& s = addSprite(world, std::string("rackBall") + std::to_string(i), std::string("sprites/round/") + balls[i] + ".svg",
                            {160.f + i * 190.f, 870}, {150, 150});
        s.sortingOrder = i;
    }
}

void buildScrollList(GameObject& canvas) {
    Image& frame = build::sliced(canvas, "scrollView", "sprites/ui/panel.svg", Place::at({0.5f, 0.78f}, {900, 520}), 100, 0.4f);
    // The 40 unit margin equals the panel's scaled border (100 * 0.4), so rows stay inside the
    // frame. It leaves a view of 820 by 440.
    GameObject& viewport = build::element(frame.gameObject(), "viewport", Place::fill(40, 40, 40, 40));
    viewport.addComponent<RectMask>();
    // An invisible target over the whole viewport, so the 12 unit gaps between rows (120 pitch,
    // 108 height) also take touches.
    build::rect(viewport, "hitArea", Place::fill(), Color::clear()).raycastTarget = true;
    GameObject& content = build::element(viewport, "content", Place::topLeft({0, 0}, {820, 12 * 120.f}));
    // Re-anchored to stretch across the viewport's width. From here the size's x is a difference
    // from the parent, so 0 means full width, while y stays the real height: 12 * 120 = 1440. The
    // rows below do the same.
    content.getComponent<RectTransform>()->setAnchors({0, 0}, {1, 0});
    content.getComponent<RectTransform>()->setSizeDelta({0, 12 * 120.f});
    for (int i = 0; i < 12; ++i) {
        Image& row = build::rect(content, "row" + std::to_string(i), Place::topLeft({0, i * 120.f}, {820, 108}),
                                 i % 2 ? Color::hex(0xF1EAFF) : Color::hex(0xFFFFFF));
        row.gameObject().getComponent<RectTransform>()->setAnchors({0, 0}, {1, 0});
        row.gameObject().getComponent<RectTransform>()->setSizeDelta({0, 108});
        build::text(row.gameObject(), "label", "Level " + std::to_string(i + 1), 48, Place::fill(30, 0, 30, 0), kInk,
                    TextAnchor::MiddleLeft);
    }
    auto& scroll = frame.gameObject().addComponent<ScrollRect>();
    scroll.content = content.getComponent<RectTransform>();
    scroll.viewport = viewport.getComponent<RectTransform>();
    scroll.horizontal = false;
}

void buildUi(Scene& scene) {
    GameObject& canvas = build::canvas(scene, "Canvas");
    build::text(canvas, "title", "Engine demo", 96, Place::top(70, {1000, 130}), Color::white()).effect = TextEffect::Shadow;
    Image& card = build::sliced(canvas, "scripts", "sprites/ui/panel.svg", Place::at({0.5f, 0.31f}, {900, 300}), 100, 0.4f);
    build::text(card.gameObject(), "latin", "Příliš žluťoučký kůň", 56, Place::top(40, {820, 70}), kInk);
    build::text(card.gameObject(), "cyrillic", "Съешь же ещё этих булок", 56, Place::top(115, {820, 70}), kInk);
    build::text(card.gameObject(), "korean", "다람쥐 헌 쳇바퀴에 타고파", 56, Place::top(190, {820, 70}), kInk);

    // Numbers on the rack balls: UI text over world sprites (the camera maps 1:1).
    const int numbers[] = {7, 22, 38, 51, 68};
    for (int i = 0; i < 5; ++i)
        build::text(canvas, "rackNumber" + std::to_string(i), std::to_string(numbers[i]), 50,
                    Place::topLeft({160.f + i * 190.f - 50, 870 - 4 - 35}, {100, 70}), kInk);

    Button& button = build::button(canvas, "buttonDemo", "sprites/ui/button_green.svg", Place::at({0.5f, 0.535f}, {420, 150}),
                                   "Tap me");
    Text& counter = build::text(canvas, "tapCount", "Taps: 0", 60, Place::at({0.5f, 0.605f}, {600, 80}), kGold);
    counter.effect = TextEffect::Outline;
    counter.effectColor = kInk;
    auto& tc = button.gameObject().addComponent<TapCounter>();
    tc.label = &counter;
    // Found by path, so it depends on the names given in buildWorld(). onTap() skips the pulse if
    // there is no star.
    tc.star = scene.find("World/star");
    auto& chime = button.gameObject().addChild("chime").addComponent<audio::AudioSource>();
    chime.clip = audio::AudioClip::load("sounds/sfx/coin_chime.ogg");
    chime.volume = 0.8f;
    tc.sound = &chime;
    // Capturing by reference works because the counter sits on the same object as the button that
    // owns this listener.
    button.onClick.addListener([&tc] { tc.onTap(); });
    buildScrollList(canvas);
}

void buildDemo(Scene& scene) {
    buildWorld(scene);
    buildUi(scene);
}

}  // namespace

void BuildEngineDemo(Scene& scene) { buildDemo(scene); }

void RegisterEngineDemo(SceneManager& scenes) { scenes.registerScene(SceneNames::kEngineDemo, buildDemo); }

}  // namespace core
