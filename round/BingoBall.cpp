/*
 * Runs one ball through a round: reset, hidden in the bag, growing at the rack's marker, shifting
 * along slot by slot and finally shrinking away. The holder drives it from outside: SetInRack and
 * the InRack_Start methods fix a start and a duration, and UpdateFromController then turns the
 * shared timer into a scale and a world position. InitFromController has to come first, since it
 * sets the number, the holder and the looks that later steps read.
 */
#include "round/BingoBall.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "progress/GlobalDatabase.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoRoundBase.h"
#include "round/RoundArt.h"

namespace {
// Drawing layers of a ball: the one appearing above the ones moving along
// above the one rolling off.
constexpr int kLayerAppearing = 10;
constexpr int kLayerMoving = 5;
constexpr int kLayerMovingOff = 1;
}  // namespace

void BingoBall::InitFromController(BingoBallsHolder* _holder, int32_t _ballNumberIndex, Type _type) {
    holder = _holder;
    type = _type;
    ballNumberIndex = _ballNumberIndex;
    if (holder && gameObject().parent() != &holder->gameObject()) gameObject().setParent(&holder->gameObject());
    // The caller reuses its balls from round to round: last round's rack
    // animation is dropped here, the ball starts as a freshly spawned one.
    inRackState = InRackState::Appearing;
    state = State::InBag;
    timer = timerMax = scale = 0.f;
    inRackIndex = 0;
    pos = toPos = fromPos = {};
    gameObject().setLocalPosition({0, 0});
    gameObject().setLocalScale(1.f);
    ChangeType();
}

// Writes the looks for the current ballNumberIndex, which counts from 0: index 31 shows 32 and
// takes the letter at 31 / 15 = 2.
void BingoBall::ChangeType() {
    if (numberText_SPR) {
        numberText_SPR->text = std::to_string(ballNumberIndex + 1);
        numberText_SPR->color = ballTextColor_Number;
    }
    // The end of a roll-off hides innerGO, so a reused ball has to show it again.
    if (innerGO) innerGO->setActive(true);
    SetColumnTint();
    SetSortingOrder(ballNumberIndex);
    if (ballSprite) ballSprite->gameObject().setLocalRotation(0.f);
    if (letterSPR) {
        const size_t column = static_cast<size_t>(ballNumberIndex / 15);
        letterSPR->text = column < BINGO_Sprites.size() ? BINGO_Sprites[column] : std::string();
    }
}

void BingoBall::SetColumnTint() {
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    BingoRoundBase* round = BingoRoundBase::Inst();
    // The first card decides how many numbers share a column; with no cards, or with a count that
    // could divide by zero, 15 stands in.
    int perColumn = round && !round->bingoCards.empty() ? round->bingoCards[0]->numBallNumbersPerColumnGroup : 15;
    if (perColumn <= 0) perColumn = 15;
    const size_t column = static_cast<size_t>(ballNumberIndex / perColumn);
    if (ballSprite) {
        if (!db.ballPlainBackgroundSprite.empty())
            ballSprite->texture = RoundArt::LoadSprite(db.ballPlainBackgroundSprite, 170, 170);
        ballSprite->color = column < db.numberBallBackTints.size() ? RoundArt::ToColor(db.numberBallBackTints[column])
                                                                    : RoundArt::ColumnBase(static_cast<int>(column));
    }
    RoundArt::SetShown(ballOverlaySprite, true);
}

// Each layer spans four consecutive orders, so the parts of balls on different layers do not mix:
// layer 10 takes 40 to 43, layer 5 takes 20 to 23.
void BingoBall::SetSortingOrder(int layer) {
    if (ballSprite) ballSprite->sortingOrder = 4 * layer;
    if (ballOverlaySprite) ballOverlaySprite->sortingOrder = 4 * layer + 1;
    if (numberText_SPR) numberText_SPR->sortingOrder = 4 * layer + 2;
    if (letterSPR) letterSPR->sortingOrder = 4 * layer + 3;
}

void BingoBall::SetInBag(int32_t /*_inBagIndex*/) {
    state = State::InBag;
    gameObject().setActive(false);
}

void BingoBall::SetInRack(int32_t _inRackIndex) {
    inRackIndex = _inRackIndex;
    state = State::InRack;
    gameObject().setActive(true);
    InRack_StartAppear();
}

core::Vec2 BingoBall::MarkerPos() const {
    if (holder && holder->inRackMarker) return holder->inRackMarker->worldPosition();
    return gameObject().worldPosition();
}

float BingoBall::RackScale() const { return holder ? holder->inRackScale : 1.f; }
float BingoBall::NewBallScale() const { return holder ? holder->newBallScale : 1.f; }

// The rack's slots are laid out in its own units, while the balls move in
// world positions: a rack drawn smaller (the four-card layout) packs its
// slots closer so every ball stays on its tray.
float BingoBall::HolderScale() const {
    if (!holder) return 1.f;
    const core::Affine m = holder->gameObject().worldMatrix();
    // Taking the length of the pair gives the scale even when the rack is rotated.
    return std::hypot(m.a, m.b);
}

// SetInRack has just activated the object, so position and zero scale are written at once; a
// reused ball could otherwise show at its old place until the next update.
void BingoBall::InRack_StartAppear() {
    inRackState = InRackState::Appearing;
    pos = MarkerPos();
    scale = 0.f;
    timerMax = revealTime;
    timer = 0.f;
    SetSortingOrder(kLayerAppearing);
    gameObject().setWorldPosition(pos);
    gameObject().setLocalScale(scale);
}

// Starts from wherever the ball is now, so a call that arrives mid-animation causes no jump. The
// target is measured from the marker and uses inRackIndex as it was before the new ball went in:
// with both offsets 150, index 2 goes to 150 + 300 = 450 holder units, or 225 in the world at half
// scale.
void BingoBall::InRack_StartMoveAlong() {
    fromPos = pos;
    fromScale_ = scale;
    toPos = MarkerPos();
    const float slots = holder ? holder->firstSlotOffset + holder->inRackOffset * static_cast<float>(inRackIndex) : 0.f;
    toPos.x += slots * HolderScale();
    inRackState = InRackState::Moving;
    timerMax = moveTime;
    timer = 0.f;
    SetSortingOrder(kLayerMoving);
}

void BingoBall::InRack_StartMoveOff() {
    fromPos = toPos = pos;
    toPos.x += moveOffDistance * HolderScale();
    inRackState = InRackState::MovingOff;
    timerMax = moveOffTime;
    timer = 0.f;
    SetSortingOrder(kLayerMovingOff);
}

void BingoBall::UpdateFromController(float dt) {
    if (state != State::InRack) return;
    // A zero duration counts as finished, which avoids dividing by zero.
    auto fraction = [this] { return timerMax > 0.f ? core::clamp01(timer / timerMax) : 1.f; };
    switch (inRackState) {
        case InRackState::Appearing:
            timer = std::min(timer + dt, timerMax);
            scale = NewBallScale() * (revealScaleCurve.empty() ? fraction() : revealScaleCurve.evaluate(fraction()));
            break;
        case InRackState::Moving:
            timer = std::min(timer + dt, timerMax);
            pos = fromPos + (toPos - fromPos) * fraction();
            // Only the ball leaving the marker shrinks; the others keep the rack size.
            scale = fromScale_ + (RackScale() - fromScale_) * fraction();
            break;
        case InRackState::MovingOff:
            // Halfway through, at 0.15 of 0.3 seconds, the ball has half the rack scale and half
            // the distance behind it. On the last step fraction() is 1, so the ball ends at scale
            // 0.
            timer += dt;
            if (timer >= timerMax) {
                timer = timerMax;
                if (innerGO) innerGO->setActive(false);
                inRackState = InRackState::MovedOff;
            }
            scale = RackScale() * (1.f - fraction());
            pos = fromPos + (toPos - fromPos) * fraction();
            break;
        case InRackState::Static:
        case InRackState::MovedOff:
            break;
    }
    gameObject().setLocalScale(scale);
    gameObject().setWorldPosition(pos);
}
