#pragma once
// Shared fixture of the round pieces' tests: one headless engine per test
// suite, a fresh scene per test with the pieces built from the round's own
// templates, and a stand-in round controller that records what the pieces
// report and drives them through their controller calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/EngineSetup.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/AllNumbersBox.h"
#include "round/BallsHolderBuilder.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardBuilder.h"
#include "round/BingoCardNumber.h"
#include "round/BingoPowerupHolder.h"
#include "round/Card_BingoLinePopup.h"
#include "round/NumbersBoardBuilder.h"
#include "round/PowerupMeterBuilder.h"
#include "util/ZvRandom.h"
#include "util/ZvSeededRandom.h"

namespace roundtest {

// Follows the round controller's rules where the pieces depend on them (a
// daub lights the board unless it is free and refreshes the off-by-one
// markers) and records every report.
class TestRound : public BingoRoundBase {
public:
    struct Daub {
        int32_t ballIndex;
        bool isFreeNumber;
    };
    std::vector<Daub> daubs;
    int collectLines = 0;
    int bingoSfx = 0;
    std::vector<int32_t> powerupBonuses;
    std::vector<int32_t> ballsCalled;

    void GetNumber(BingoCardNumber& cell, bool isFreeNumber) override {
        daubs.push_back({cell.cardNumberIndex, isFreeNumber});
        if (!isFreeNumber && allNumbersBox) allNumbersBox->SetItemChecked(cell.cardNumberIndex);
        for (BingoCard* card : bingoCards) card->ShowOffByOneLines(false);
    }
    void CollectLine() override { ++collectLines; }
    void PlayBingoSfx(int32_t) override { ++bingoSfx; }
    void GetPowerupBonus(int32_t powerupIndex) override { powerupBonuses.push_back(powerupIndex); }
    void BallAddedToRack(BingoBall& ball) override { ballsCalled.push_back(ball.ballNumberIndex); }
};

class RoundPiecesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        engine_->scenes().registerScene("RoundTestbed", [](core::Scene& s) { s.createRoot("round"); });
    }
    static void TearDownTestSuite() { engine_.reset(); }

    void SetUp() override {
        GameVars::DoReset();
        GameVars::bingo.levelPowerups.clear();
        savedDb_ = GlobalDatabase::GetAsset();
        ZvRandom::SetSeed(12345);
        scene = engine_->scenes().loadSceneAdditiveNow("RoundTestbed");
        root = scene->find("round");
        BingoRoundBase::SetInst(&round);
    }
    void TearDown() override {
        BingoRoundBase::SetInst(nullptr);
        engine_->scenes().unloadScene("RoundTestbed");
        engine_->runFrames(1);
        GlobalDatabase::SetAsset(savedDb_);
        GameVars::DoReset();
    }

    static core::Engine& engine() { return *engine_; }
    static GameplaySettings& settings() { return GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards; }

    BingoCard& AddCard() {
        BingoCard& card = BuildBingoCard(*root, "bingoCard_" + std::to_string(round.bingoCards.size()), {0, 0}, 1.f);
        round.bingoCards.push_back(&card);
        return card;
    }
    void LayOutCards(int32_t seed) {
        ZvSeededRandom rand(seed);
        for (BingoCard* card : round.bingoCards) card->InitFromController(0, 0, rand);
    }
    BingoBallsHolder& AddBallsHolder() {
        round.ballsHolder = &BuildBallsHolder(*root, {100, 100});
        return *round.ballsHolder;
    }
    BingoPowerupHolder& AddMeter() {
        round.powerupHolder = &BuildPowerupMeter(*root, {800, 1000}, 1.f);
        return *round.powerupHolder;
    }
    AllNumbersBox& AddBoard(int mode) {
        round.allNumbersBox = &BuildNumbersBoard(*root, "allNumbersBox", mode, {500, 500}, 1.f);
        return *round.allNumbersBox;
    }
    // One fixed step of the pieces in the controller's order.
    void Step(float dt = 0.02f) {
        if (round.ballsHolder) round.ballsHolder->UpdateFromController(dt);
        for (BingoCard* card : round.bingoCards) card->UpdateFromController(dt);
        if (round.powerupHolder) round.powerupHolder->UpdateFromController();
    }
    static BingoCardNumber& Cell(BingoCard& card, int x, int y) { return *card.cardNumbers[static_cast<size_t>(y * 5 + x)]; }
    // Makes the ball of every cell count as called (the rack holds them all).
    void CallEverything() {
        round.state = BingoRoundBase::State::InPlay;
        round.numBallsStartedWith = round.numBallsRemaining = 1000;
        while (!round.ballsHolder->ballsInBag.empty()) round.ballsHolder->NextBall();
    }

    TestRound round;
    core::Scene* scene = nullptr;
    core::GameObject* root = nullptr;

private:
    static inline std::unique_ptr<core::Engine> engine_;
    GlobalDatabase savedDb_;
};

}  // namespace roundtest
