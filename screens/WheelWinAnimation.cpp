/*
 * Builds the popup's two animation states in code and wires their timed events to the confetti and
 * the coins. Build adds the animation components, and setting the state kWin plays the win clip
 * once before it passes to the looping celebration. During the win, the callback events reach a
 * handler that calls ThrowConfetti or plays the borrowed coin burst. The clips address the popup's
 * children by name, so renaming a child means changing its tracks too.
 */
#include "screens/WheelWinAnimation.h"

#include <array>
#include <memory>
#include <string>

#include "audio_anim/AnimController.h"
#include "audio_anim/ParticleSystemAutoDestroy.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/gfx/ParticleBurst.h"
#include "core/ui/RectTransform.h"
#include "core/ui/UiBuild.h"
#include "screens/PrizeBurst.h"

using core::AnimationCurve;
using core::AnimProperty;
using namespace core::ui;

namespace WheelWinAnimation {
namespace {
// `imageY`: the picture's resting local y, which the drop comes down to.
std::shared_ptr<core::AnimationClip> WinClip(float imageY) {
    auto c = std::make_shared<core::AnimationClip>("WheelWin");
    const float y = imageY;
    // The picture waits 120 above its rest, invisible, until 0.18 s, lands at 0.4 s, hops up 22
    // and settles at 0.64 s. With a rest y of 200 that is 80, 200, 178, 200. The scale tracks end
    // at 1, the pose from which the celebration starts.
    c->scale("", AnimationCurve::smooth({{0, 0.6f}, {0.22f, 1.08f}, {0.36f, 0.98f}, {0.46f, 1}}))
        .curve("popupImage", AnimProperty::PositionY,
               AnimationCurve::smooth({{0, y - 120}, {0.18f, y - 120}, {0.4f, y}, {0.52f, y - 22}, {0.64f, y}}))
        .curve("popupImage", AnimProperty::Alpha, AnimationCurve::linear({{0, 0}, {0.18f, 0}, {0.3f, 1}}))
        .scale("popupImage", AnimationCurve::smooth({{0, 0.5f}, {0.18f, 0.5f}, {0.4f, 1.1f}, {0.52f, 0.95f}, {0.64f, 1}}))
        .scale("popupAmtText", AnimationCurve::smooth({{0, 0}, {0.4f, 0}, {0.58f, 1.3f}, {0.72f, 1}}))
        .scale("popupGlow", AnimationCurve::smooth({{0, 0.3f}, {0.3f, 0.3f}, {0.6f, 1.15f}, {0.8f, 1}}))
        .curve("popupGlow", AnimProperty::Alpha, AnimationCurve::linear({{0, 0}, {0.3f, 0}, {0.55f, 1}}))
        .setLength(0.8f);
    return c;
}

// Loops on the popup's rest pose from the win's end.
std::shared_ptr<core::AnimationClip> CelebrateClip() {
    auto c = std::make_shared<core::AnimationClip>("WheelCelebrate");
    // First and last keys are equal in each track, so the loop repeats without a jump.
    c->scale("popupImage", AnimationCurve::smooth({{0, 1}, {0.8f, 1.06f}, {1.6f, 1}}))
        .curve("popupImage", AnimProperty::Rotation, AnimationCurve::smooth({{0, 0}, {0.4f, -3}, {1.2f, 3}, {1.6f, 0}}))
        .scale("popupGlow", AnimationCurve::smooth({{0, 1}, {0.8f, 1.08f}, {1.6f, 1}}))
        .setLength(1.6f);
    return c;
}

// Where a child's pivot rests, in its parent's space (origin at the
// parent's pivot), from their rectangles: the layout has not run yet.
float RestLocalY(const core::GameObject& parent, const char* childName) {
    // The anchor's distance from the parent's pivot, scaled by the parent's height, plus the
    // child's own offset. Anchor 0.25, pivot 0.5, height 400 and offset 10 give -100 + 10 = -90. A
    // missing child or rectangle, or a child stretched vertically, gives 0.
    const core::GameObject* child = parent.find(childName);
    const auto* pr = parent.getComponent<RectTransform>();
    const auto* cr = child ? child->getComponent<RectTransform>() : nullptr;
    if (!pr || !cr || cr->anchorMin().y != cr->anchorMax().y) return 0;
    return (cr->anchorMin().y - pr->pivot().y) * pr->sizeDelta().y + cr->anchoredPosition().y;
}

// `text` is the key that the handler in Build compares, so both spellings must match.
AnimControllerEvent Callback(float at, const char* text) {
    AnimControllerEvent e;
    e.eventType = AnimControllerEvent::EventType::Callback;
    e.eventTime = at;
    e.callbackText = text;
    return e;
}
}  // namespace

core::GameObject& ThrowConfetti(core::GameObject& parent) {
    auto& go = build::element(parent, kConfettiName, Place::at({0.5f, 0.3f}, {10, 10}));
    const core::Texture piece = build::sprite("sprites/decor/confetti.svg", {40, 24}).texture;
    // One burst per column colour, so the shower matches the balls.
    static constexpr std::array<uint32_t, 5> kColours{0x2C6BDD, 0xFF7884, 0x3CC45A, 0xFFB627, 0x7B3FCC};
    // Five emitters with a burst of 16 each throw 80 pieces at once, and the short emission adds a
    // few more.
    for (size_t i = 0; i < kColours.size(); ++i) {
        auto& b = go.addChild("pieces_" + std::to_string(i + 1)).addComponent<core::ParticleBurst>();
        b.drawInScreenSpace = true;
        b.sortingOrder = kConfettiSortingOrder;
        b.texture = piece;
        b.burstCount = 16;
        b.emissionRate = 10;
        b.duration = 0.4f;
        b.lifetime = {1.4f, 2.2f};
        b.speed = {650, 1400};
        // Screen y grows downwards, so -90 throws the pieces up and the positive gravity brings
        // them back down.
        b.direction = -90;
        b.spread = 140;
        b.gravity = {0, 1400};
        b.drag = 1.3f;
        b.startSize = {30, 46};
        b.angularVelocity = {-600, 600};
        b.startColor = core::Color::hex(kColours[i]);
        // White leaves the start colour as it is; the alpha holds until 80% of a piece's life and
        // then fades to nothing.
        b.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.8f}, {0.f, 1.f}});
        b.playOnStart = true;
    }
    // Sits on the shared parent, so the five emitters are removed together.
    go.addComponent<ParticleSystemAutoDestroy>();
    return go;
}

AnimController& Build(core::GameObject& popup, PrizeBurst* coins) {
    auto& anim = popup.addComponent<core::Animation>();
    auto& ctl = popup.addComponent<AnimController>();
    ctl.anim = &anim;

    AnimControllerState win;
    win.name = kWin;
    win.playMode = AnimControllerState::PlayMode::Once;
    win.nextState = kCelebrate;
    AnimControllerAnimation winClip;
    winClip.animationClip = WinClip(RestLocalY(popup, "popupImage"));
    // No blend, so the popup starts straight from the clip's first keys, whatever pose it was left
    // in.
    winClip.crossFadeTime = 0;
    // The confetti goes off at the peak of the popup's overshoot (0.22 s), the coins when the
    // picture lands (0.4 s).
    winClip.events = {Callback(0.22f, "Confetti"), Callback(0.4f, "Coins")};
    win.animations = {winClip};

    AnimControllerState celebrate;
    celebrate.name = kCelebrate;
    celebrate.playMode = AnimControllerState::PlayMode::Loop;
    AnimControllerAnimation loop;
    loop.animationClip = CelebrateClip();
    loop.crossFadeTime = 0.1f;
    celebrate.animations = {loop};

    ctl.states = {win, celebrate};
    core::GameObject* host = &popup;
    // Both pointers are held without ownership. The popup owns this controller; `coins` may be
    // null, which skips the coins, but otherwise must live as long as the events can fire.
    ctl.eventCallback = [host, coins](AnimControllerState&, AnimControllerEvent& e) {
        if (e.callbackText == "Confetti") ThrowConfetti(*host);
        else if (e.callbackText == "Coins" && coins) coins->Play();
    };
    return ctl;
}

}  // namespace WheelWinAnimation
