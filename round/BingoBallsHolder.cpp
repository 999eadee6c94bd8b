/*
 * Deals the balls into a random bag order, then moves them one at a time into the rack as a
 * countdown runs out. InitFromController fills the bag; RemoveInitialBallsFromBag has to follow
 * both it and the layout of the cards, because it compares the two. UpdateFromController animates
 * the balls and, while the round is in play, spends the timer that triggers NextBall. NextBall is
 * also where play ends, by setting the state of the shared round.
 */
#include "round/BingoBallsHolder.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/AllNumbersBox.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/BingoPowerupHolder.h"
#include "util/ZvUtils.h"

bool BingoBallsHolder::InPlay() {
    const BingoRoundBase* round = BingoRoundBase::Inst();
    return round && round->state == BingoRoundBase::State::InPlay;
}

void BingoBallsHolder::InitFromController() {
    ballsInBag.clear();
    ballsInRack.clear();
    InitBalls();
    timer = 0.f;
}

void BingoBallsHolder::InitBalls() {
    std::vector<int32_t> order;
    for (int32_t k = 0; k < numNumberedBalls; ++k) order.push_back(k);
    ZvUtils::Shuffle(order, 2000);

    if (balls.size() != order.size()) SpawnBalls(order.size());
    // Numbers are set before the deal below, which looks balls up by number; a number that has no
    // ball is skipped.
    for (size_t k = 0; k < balls.size(); ++k)
        balls[k]->InitFromController(this, static_cast<int32_t>(k), BingoBall::Type::Number);
    for (size_t p = 0; p < order.size(); ++p) {
        if (BingoBall* ball = FindNumberBall(order[p])) {
            ball->SetInBag(static_cast<int32_t>(p));
            AddToBag(ball);
        }
    }
}

void BingoBallsHolder::SpawnBalls(size_t count) {
    for (BingoBall* b : balls) b->gameObject().destroy();
    balls.clear();
    for (size_t k = 0; k < count; ++k) {
        std::unique_ptr<core::GameObject> spawned = ballTemplate ? ballTemplate() : nullptr;
        if (!spawned) break;
        // The component is looked up before the move, which leaves spawned empty.
        auto* ball = spawned->getComponent<BingoBall>();
        core::GameObject& obj = gameObject().adoptChild(std::move(spawned));
        if (!ball) {
            obj.destroy();
            break;
        }
        balls.push_back(ball);
    }
}

std::vector<int32_t> BingoBallsHolder::GetAllNumbersOnCards() const {
    std::vector<int32_t> on;
    const BingoRoundBase* round = BingoRoundBase::Inst();
    if (!round) return on;
    for (const BingoCard* card : round->bingoCards) {
        if (!card) continue;
        for (const BingoCardNumber* cell : card->GetAllNumbers())
            if (cell && std::find(on.begin(), on.end(), cell->cardNumberIndex) == on.end())
                on.push_back(cell->cardNumberIndex);
    }
    return on;
}

// Walks the bag in call order and takes out the first n balls found on no card, fewer if the cards
// leave fewer. One card with 25 different numbers leaves 50 of 75 balls to choose from.
void BingoBallsHolder::RemoveInitialBallsFromBag() {
    const std::vector<int32_t> on = GetAllNumbersOnCards();
    const GameplaySettings& s = GameVars::bingo.GameplaySettings();
    const int32_t n = GameVars::bingo.IsLuckyCharmActive() ? s.BallsRemoved_LuckyCharm : s.BallsRemoved;
    std::vector<BingoBall*> removed;
    for (BingoBall* ball : ballsInBag) {
        if (static_cast<int32_t>(removed.size()) >= n) break;
        if (std::find(on.begin(), on.end(), ball->ballNumberIndex) == on.end()) removed.push_back(ball);
    }
    // Removed in a second pass, since erasing inside the loop above would invalidate its
    // iterators.
    for (BingoBall* ball : removed) RemoveFromBag(ball);
}

void BingoBallsHolder::RemoveFromBag(BingoBall* b) { std::erase(ballsInBag, b); }

void BingoBallsHolder::UpdateFromController(float dt) {
    // Runs before the play check, so animations go on after play has ended.
    for (BingoBall* b : balls) b->UpdateFromController(dt);
    if (!InPlay()) return;
    timer -= dt;
    if (timer <= 0.f) {
        timer += GetTimeForNextBall();  // the overshoot carries over, so the rhythm does not drift
        NextBall();
    }
}

void BingoBallsHolder::NextBall() {
    BingoRoundBase* round = BingoRoundBase::Inst();
    if (!round || round->state != BingoRoundBase::State::InPlay) return;
    if (ballsInBag.empty()) {
        // Too few balls for the allowance: play ends rather than waiting for calls that cannot come.
        core::logDebug("ball bag empty with " + std::to_string(round->numBallsRemaining) + " balls left; play ends");
        round->state = BingoRoundBase::State::EndOfLevel;
        return;
    }

    if (BingoPowerupHolder* meter = round->powerupHolder) {
        meter->AdvanceTime();
        int32_t i = 0;
        if (meter->ShouldReleasePowerup(i)) {
            const std::vector<int32_t>& chosen = GameVars::bingo.levelPowerups;
            // An index outside the chosen powerups grants nothing.
            if (i >= 0 && static_cast<size_t>(i) < chosen.size()) round->GetPowerupBonus(chosen[static_cast<size_t>(i)]);
        }
    }
    round->numBallsRemaining -= 1;

    BingoBall* ball = ballsInBag.front();
    ballsInBag.erase(ballsInBag.begin());
    SetBagOrderIndices();

    // The older balls start moving while the list still lacks the new ball, so their places in it
    // match their inRackIndex.
    UpdateRackBallsBeforeInsert();
    // This index is provisional: SetRackOrderIndices below gives the new ball 0.
    ball->SetInRack(static_cast<int32_t>(ballsInRack.size()));
    if (round->allNumbersBox) round->allNumbersBox->SetItemChecked(ball->ballNumberIndex);
    AddToRack(ball);
    SetRackOrderIndices();
    // The round hears of the ball once it is in the rack, so IsInRack already finds it.
    round->BallAddedToRack(*ball);

    // The ball that uses up the allowance is still called in full; play ends after it.
    if (round->numBallsRemaining <= 0 || ballsInBag.empty()) round->state = BingoRoundBase::State::EndOfLevel;
}

// With five visible, list places 0 to 4 move to tray slots and place 5, the ball on the last slot,
// rolls off. Places from 6 on were sent off at earlier calls and are left alone.
void BingoBallsHolder::UpdateRackBallsBeforeInsert() {
    for (size_t j = 0; j < ballsInRack.size(); ++j) {
        const auto visible = static_cast<size_t>(std::max(0, numVisibleInRack));
        if (j < visible) ballsInRack[j]->InRack_StartMoveAlong();
        else if (j == visible) ballsInRack[j]->InRack_StartMoveOff();
    }
}

void BingoBallsHolder::SetBagOrderIndices() {
    for (size_t p = 0; p < ballsInBag.size(); ++p) ballsInBag[p]->SetBagOrder(static_cast<int32_t>(p));
}

void BingoBallsHolder::SetRackOrderIndices() {
    for (size_t p = 0; p < ballsInRack.size(); ++p) ballsInRack[p]->SetRackOrder(static_cast<int32_t>(p));
}

bool BingoBallsHolder::IsInRack(int32_t numberIndex) const {
    return std::any_of(ballsInRack.begin(), ballsInRack.end(),
                       [numberIndex](const BingoBall* b) { return b->ballNumberIndex == numberIndex; });
}

// Auto play returns 0, so once the timer has run out each step in play calls a ball. Otherwise a
// higher speed index shortens the wait: a base of 5 seconds gives 7, 6, 5, 4 and 3 for indices -1
// to 3.
float BingoBallsHolder::GetTimeForNextBall() const {
    const BingoRoundBase* round = BingoRoundBase::Inst();
    if (round && round->useAutoPlay) return 0.f;
    const float t = GlobalDatabase::GetAsset().bingoGlobalDatabase.TimeForNextBall;
    switch (GameVars::bingo.saveState.currentCallSpeedIndex) {
        case -1: return t + 2.f;
        case 0: return t + 1.f;
        case 2: return t - 1.f;
        case 3: return t - 2.f;
        default: return t;
    }
}

BingoBall* BingoBallsHolder::FindNumberBall(int32_t ballNumberIndex) const {
    for (BingoBall* b : balls)
        if (b->ballNumberIndex == ballNumberIndex && b->type == BingoBall::Type::Number) return b;
    return nullptr;
}

void BingoBallsHolder::update(float /*dt*/) {
    // Zeroing the timer leaves the call itself to the next UpdateFromController, with its play
    // check.
    if (core::hasEngine() && core::engine().system<core::Input>() && core::input().letterPressed('n')) timer = 0.f;
}
