#include "round/BallsHolderBuilder.h"

#include "round/RoundArt.h"

namespace {
constexpr float kBallSize = 170.f;
constexpr float kSlotPitch = 150.f;
constexpr float kBallScale = 0.8f;  // a ball in the rack fits a tray slot
constexpr const char* kLetters[5] = {"B", "I", "N", "G", "O"};
}  // namespace

std::unique_ptr<core::GameObject> BuildBingoBall() {
    auto root = std::make_unique<core::GameObject>("BingoBall");
    auto& ball = root->addComponent<BingoBall>();
    ball.innerGO = &root->addChild("innerGO");
    ball.ballSprite = &RoundArt::AddSprite(*ball.innerGO, "ballSprite", "", {kBallSize, kBallSize}, 0);
    ball.ballOverlaySprite =
        &RoundArt::AddSprite(*ball.innerGO, "ballOverlaySprite", "sprites/round/ball_overlay.svg", {kBallSize, kBallSize}, 1);
    // The number disc's centre is a little above the ball's.
    ball.numberText_SPR = &RoundArt::AddLabel(*ball.innerGO, "numberText_SPR", "", 48, RoundArt::kInk, 2);
    ball.numberText_SPR->gameObject().setLocalPosition({0, 6});
    ball.numberText_SPR->maxWidth = 78.f;
    ball.letterSPR = &RoundArt::AddLabel(*ball.innerGO, "letterSPR", "", 22, RoundArt::kInkSoft, 3);
    ball.letterSPR->gameObject().setLocalPosition({0, -28});
    ball.BINGO_Sprites.assign(std::begin(kLetters), std::end(kLetters));
    ball.ballTextColor_Number = RoundArt::kInk;
    ball.moveTime = 0.3f;
    ball.moveOffTime = 0.35f;
    ball.revealTime = 0.4f;
    ball.moveOffDistance = 30.f;
    ball.revealScaleCurve = core::AnimationCurve::smooth({{0.f, 0.f}, {0.6f, 1.15f}, {1.f, 1.f}});
    return root;
}

BingoBallsHolder& BuildBallsHolder(core::GameObject& parent, core::Vec2 position, float scale) {
    auto& go = parent.addChild("ballsHolder");
    go.setLocalPosition(position);
    // The tray holds slots 1 to 5; slot 0, where a ball appears, sits before it.
    auto& tray = RoundArt::AddSprite(go, "rack", "sprites/round/ball_rack.svg", {800 * scale, 200 * scale}, -2);
    tray.gameObject().setLocalPosition({(kSlotPitch + 300.f) * scale, 0});
    auto& spot = RoundArt::AddSprite(go, "newBallSpot", "sprites/round/meter_cap.svg", {180 * scale, 180 * scale}, -2);
    spot.color = core::Color::white().withAlpha(0.9f);

    auto& holder = go.addComponent<BingoBallsHolder>();
    holder.inRackMarker = &go.addChild("inRackMarker");
    holder.inRackScale = kBallScale * scale;
    holder.inRackOffset = kSlotPitch * scale;
    holder.numVisibleInRack = 5;
    holder.numNumberedBalls = 75;
    holder.ballTemplate = [] { return BuildBingoBall(); };
    return holder;
}
