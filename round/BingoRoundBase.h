#pragma once
// BingoRoundBase: the side of the round controller that the round's pieces
// see. Cards, cells, the ball caller, the powerup meter and the board read
// the round's state and report daubs, bingos and calls through it.
//
// The round controller derives from it and registers itself for its scene's
// life (SetInst); a test fixture does the same to drive the pieces alone.
// Ownership: it only points at the pieces, which belong to the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace core {
class GameObject;
}

class BingoCard;
class BingoCardNumber;
class BingoBall;
class BingoBallsHolder;
class BingoPowerupHolder;
class AllNumbersBox;

// Builds a fresh object tree: the engine's stand-in for an authored template.
using ObjectTemplate = std::function<std::unique_ptr<core::GameObject>()>;

class BingoRoundBase {
public:
    enum class State : int32_t { Countdown = 0, InPlay = 1, EndOfLevel = 2 };

    BingoRoundBase() = default;
    BingoRoundBase(const BingoRoundBase&) = delete;
    BingoRoundBase& operator=(const BingoRoundBase&) = delete;
    virtual ~BingoRoundBase();

    // The round of the loaded scene, or nullptr before one registered.
    static BingoRoundBase* Inst();
    static void SetInst(BingoRoundBase* round);

    State state = State::Countdown;
    // goalState: where the round stands on its way out.
    static constexpr int32_t kGoalRunning = 0;       // in play (or counting down)
    static constexpr int32_t kGoalCompleteNext = 1;  // the next fixed step completes the round
    static constexpr int32_t kGoalCompleted = 10;    // tallied; the results follow shortly
    static constexpr int32_t kGoalFinished = 11;     // nothing more to do
    int32_t goalState = kGoalRunning;
    int32_t numBallsStartedWith = 0;
    int32_t numBallsRemaining = 0;
    float levelEndTimer = 0.f;
    bool useAutoPlay = false;
    std::vector<BingoCard*> bingoCards;
    BingoBallsHolder* ballsHolder = nullptr;
    BingoPowerupHolder* powerupHolder = nullptr;
    AllNumbersBox* allNumbersBox = nullptr;
    // Burst shown where a dauber mark lands; empty shows none.
    ObjectTemplate keyParticleSystem;

    // A cell was daubed (it has already marked itself).
    virtual void GetNumber(BingoCardNumber& cardNumber, bool isFreeNumber) = 0;
    // A card scored one bingo.
    virtual void CollectLine() = 0;
    // A bingo popup started; `level` picks the caller's shout.
    virtual void PlayBingoSfx(int32_t level) = 0;
    // The meter released the powerup at this index of the powerup table.
    virtual void GetPowerupBonus(int32_t powerupIndex) = 0;
    // A ball was called into the rack.
    virtual void BallAddedToRack(BingoBall& ball) = 0;
};
