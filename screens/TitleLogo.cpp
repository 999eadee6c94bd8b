/*
 * Assembles the logo from pictures and live text under one root: burst, ribbon and word first,
 * then a holder for each ball. A holder carries both the ball picture and its letter, so the tilt
 * and the bobbing scale apply to the two together. The pictures are set not to take taps.
 */
#include "screens/TitleLogo.h"

#include <array>
#include <string>

#include "core/anim/Tween.h"
#include "screens/MenuLook.h"

using namespace core::ui;

namespace TitleLogo {
namespace {
struct Ball {
    const char* letter;
    core::Vec2 centre;  // in the 1000 x 600 logo
    float rotation;
};
constexpr float kBallSide = 230;  // the ball art is 170 x 170, its disc centred at (85, 81)
// The arc mirrors about x = 500, the middle of the logo. Y runs down, so N at 208 is the highest
// ball and B and O at 318 the lowest, with the tilt growing towards the ends.
constexpr std::array<Ball, 5> kBalls{{
    {"B", {125, 318}, -12},
    {"I", {312, 238}, -6},
    {"N", {500, 208}, 0},
    {"G", {688, 238}, 6},
    {"O", {875, 318}, 12},
}};
}  // namespace

core::GameObject& Build(core::GameObject& parent, const Place& place) {
    auto& logo = build::element(parent, "logo", place);
    build::image(logo, "burst", "sprites/title/logo_burst.svg", Place::fill()).raycastTarget = false;
    build::image(logo, "ribbon", "sprites/title/logo_ribbon.svg", Place::topLeft({20, 360}, {960, 240})).raycastTarget = false;
    auto& quest = build::text(logo, "quest", "Quest", 132, Place::topLeft({170, 386}, {660, 160}), core::Color::white());
    quest.effect = TextEffect::Outline;
    quest.effectColor = core::Color::hex(0xB8631A);
    quest.effectDistance = {5, 5};
    quest.horizontalOverflow = HorizontalWrapMode::Overflow;

    for (size_t i = 0; i < kBalls.size(); ++i) {
        // Turns the ball's centre into a top-left corner: for N, 500 - 115 = 385 and 208 - 115 =
        // 93.
        const Ball& b = kBalls[i];
        auto& holder = build::element(logo, std::string("ball_") + b.letter,
                                      Place::topLeft({b.centre.x - kBallSide / 2, b.centre.y - kBallSide / 2}, {kBallSide, kBallSide}));
        holder.setLocalRotation(b.rotation);
        build::image(holder, "ball", std::string("sprites/round/ball_") + b.letter + ".svg", Place::fill()).raycastTarget = false;
        // The disc sits 81/170 down the art.
        auto& letter = build::text(holder, "letter", b.letter, 112, Place::at({0.5f, 81.f / 170.f}, {130, 130}), MenuLook::kInk);
        // Lets a glyph wider than its 130 box run over the edge instead of wrapping.
        letter.horizontalOverflow = HorizontalWrapMode::Overflow;
        // Bob up and down, each ball a beat after the one before.
        core::tweenScale(holder, 1.06f, 0.9f)
            .setEase(core::Ease::InOutSine)
            .setDelay(0.15f * static_cast<float>(i))
            .setLoops(-1, core::LoopType::Yoyo);
    }
    return logo;
}

}  // namespace TitleLogo
