#pragma once
// RoundPiecesTest: a scene that shows the round's pieces together without
// the round controller — two cards, the ball rack, the powerup meter and the
// called-numbers board — driven by a small stand-in for the controller
// (RoundPiecesDriver), the same way the controller drives them.
//
// The driver plays a few calls ahead before the first frame, so the scene
// opens mid-round: six balls in the rack, the meter half through its second
// powerup, called numbers daubed on the first card.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Scene.h"
#include "round/BingoRoundBase.h"

class RoundPiecesDriver : public core::Component, public BingoRoundBase {
public:
    int32_t seed = 4242;
    int32_t callsAhead = 10;
    std::vector<int32_t> powerups{1, 4};
    int32_t levelDaubs = 0, levelLines = 0;

    void awake() override { SetInst(this); }
    void onDestroy() override {
        if (Inst() == this) SetInst(nullptr);
    }
    void start() override;
    void fixedUpdate(float dt) override;

    void GetNumber(BingoCardNumber& cardNumber, bool isFreeNumber) override;
    void CollectLine() override { levelLines += 1; }
    void PlayBingoSfx(int32_t) override {}
    void GetPowerupBonus(int32_t powerupIndex) override;
    void BallAddedToRack(BingoBall&) override {}

private:
    void StepPieces(float dt);
    bool hasGivenFreeNumber_ = false;
};

void BuildRoundPiecesTestScene(core::Scene& scene);
// Registers it as "RoundPiecesTest".
void RegisterRoundScenes(core::SceneManager& scenes);
