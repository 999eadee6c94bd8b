/*
 * Builds the object trees of a bingo ball and of the rack that shows the balls, in code. The rack
 * builder passes the look's scales and spacing on to the holder and gives it the ball builder as
 * its template, so balls are made when the template is called, not here.
 */
#include "round/BallsHolderBuilder.h"

#include "round/RoundArt.h"

namespace {
constexpr float kBallSize = 170.f;
constexpr float kTrayPitch = 150.f;  // slot pitch of the tray picture
constexpr const char* kLetters[5] = {"B", "I", "N", "G", "O"};
}  // namespace

std::unique_ptr<core::GameObject> BuildBingoBall() {
    auto root = std::make_unique<core::GameObject>("BingoBall");
    auto& ball = root->addComponent<BingoBall>();
    // All the visible parts hang under innerGO, so they can be moved or scaled together, apart
    // from the root.
    ball.innerGO = &root->addChild("innerGO");
    ball.ballSprite = &RoundArt::AddSprite(*ball.innerGO, "ballSprite", "", {kBallSize, kBallSize}, 0);
    ball.ballOverlaySprite =
        &RoundArt::AddSprite(*ball.innerGO, "ballOverlaySprite", "sprites/round/ball_overlay.svg", {kBallSize, kBallSize}, 1);
    // The number disc (radius 58, its centre 4 px above the ball's) holds the
    // column letter over the number, both in ink: colour is never the only cue.
    ball.numberText_SPR = &RoundArt::AddLabel(*ball.innerGO, "numberText_SPR", "", 60, RoundArt::kInk, 2);
    // The screen's y runs down, so the number sits 12 below the ball's centre and the letter 34
    // above it.
    ball.numberText_SPR->gameObject().setLocalPosition({0, 12});
    // The disc is 116 across, so a limit of 96 leaves a margin on both sides of the number.
    ball.numberText_SPR->maxWidth = 96.f;
    ball.letterSPR = &RoundArt::AddLabel(*ball.innerGO, "letterSPR", "", 34, RoundArt::kInk, 3);
    ball.letterSPR->gameObject().setLocalPosition({0, -34});
    ball.BINGO_Sprites.assign(std::begin(kLetters), std::end(kLetters));
    ball.ballTextColor_Number = RoundArt::kInk;
    ball.moveTime = 0.3f;
    ball.moveOffTime = 0.35f;
    ball.revealTime = 0.4f;
    ball.moveOffDistance = 30.f;
    // Grows from nothing to 15% over full size, then settles at 1, which gives the reveal a small
    // pop.
    ball.revealScaleCurve = core::AnimationCurve::smooth({{0.f, 0.f}, {0.6f, 1.15f}, {1.f, 1.f}});
    return root;
}

BingoBallsHolder& BuildBallsHolder(core::GameObject& parent, core::Vec2 position, const BallsHolderLook& look) {
    auto& go = parent.addChild("ballsHolder");
    go.setLocalPosition(position);
    // The tray holds the rack slots; the marker, where a ball appears, sits before it.
    const float trayScale = look.slotPitch / kTrayPitch;
    // The middle of five slots lies two pitches past the first. With a first offset of 100 and a
    // pitch of 75 the centre is at 250, and the scale of 0.5 makes the tray 400 x 100.
    const float trayCentre = look.firstSlotOffset + 2.f * look.slotPitch;
    auto& tray = RoundArt::AddSprite(go, "rack", "sprites/round/ball_rack.svg", {800 * trayScale, 200 * trayScale}, -2);
    tray.gameObject().setLocalPosition({trayCentre, 0});
    // The spot is 12% wider than a new ball, so a rim shows around it: at scale 1, 190.4 against
    // 170.
    const float spotSize = kBallSize * look.newBallScale * 1.12f;
    auto& spot = RoundArt::AddSprite(go, "newBallSpot", "sprites/round/meter_cap.svg", {spotSize, spotSize}, -2);
    spot.color = core::Color::white().withAlpha(0.9f);

    auto& holder = go.addComponent<BingoBallsHolder>();
    holder.inRackMarker = &go.addChild("inRackMarker");
    holder.inRackScale = look.railBallScale;
    holder.newBallScale = look.newBallScale;
    holder.inRackOffset = look.slotPitch;
    holder.firstSlotOffset = look.firstSlotOffset;
    holder.numVisibleInRack = 5;
    holder.numNumberedBalls = 75;
    // Captures nothing, so it does not depend on the look or the parent still being there when a
    // ball is made.
    holder.ballTemplate = [] { return BuildBingoBall(); };
    // The holder belongs to the parent's tree, so the reference is good only while that tree keeps
    // it.
    return holder;
}
