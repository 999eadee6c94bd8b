#pragma once
// LevelController_Bingo: runs one bingo round. Before the first frame it
// sets the round up from the player's progress — two or four cards, the
// ball allowance, the chosen powerups, the lucky charm — and starts the
// countdown. Every fixed step it drives the ball caller, the cards and the
// powerup meter through countdown, play and the end phase, then completes
// the round (pays its tallies into the saved record) and asks for the
// results screen. It takes every daub from the cells, keeps the round's
// tallies, applies the powerups the meter releases, voices the calls, and
// pauses on the back key and when the app comes back into focus.
//
// Started directly (not from the menus) it uses its quick-start values, and
// with auto-play it plays whole rounds by itself, back to back, without
// drawing (a development aid for tuning and speed).
//
// One per round scene, reached through Inst(). The pieces it points at are
// parts of the round scene (or of the "Hud" scene for the tally cards).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/audio/AudioClip.h"
#include "core/Renderer.h"
#include "core/Task.h"
#include "round/BingoRoundBase.h"
#include "round/PickupKinds.h"

namespace core::ui {
class Canvas;
}
class AudioPlayerGroup;
class CountdownNumber;
class ScreenShakeScript;
class IngameStatCards;
class SpriteLabel;
class ZvSeededRandom;

// Running totals of auto-play, over every round played in this scene.
struct AutoPlayStats {
    int32_t numGamesPlayed = 0;
    int32_t numCashSpent = 0;
    int32_t numCashWonInGame = 0;
    int32_t numCashWonAfter = 0;
    int32_t numCashWonTotal = 0;
    int32_t numPuzzlePieces = 0;
    int32_t numKeys = 0;
    int32_t numLandTokens = 0;
    int32_t numBingos = 0;
    int32_t cashProfit = 0;
    float bingosPerGame = 0.f;
    float keysPerGame = 0.f;
    float puzzlePiecesPerGame = 0.f;
    float cashProfitPerGame = 0.f;
    float treasurePerGame = 0.f;
    float minutesPlayed = 0.f;
};

class LevelController_Bingo : public core::Component, public BingoRoundBase {
public:
    // Development start from the command line (--autoplay, --quest-path,
    // --land); applied on the developer-start path only.
    struct CommandLine {
        int32_t autoPlayRounds;
        std::optional<int32_t> questPathIndex;
        std::optional<int32_t> questSetIndex;
    };
    static inline CommandLine commandLine{0, std::nullopt, std::nullopt};


    // ---- set by the scene ----
    core::ui::Canvas* backgroundImageParentCanvas = nullptr;  // none: the picture is a world sprite
    core::GameObject* backgroundImageTransform = nullptr;
    float backgroundImagePosA = 960.f, backgroundImagePosB = 960.f;
    core::GameObject* luckyCharmGO = nullptr;
    SpriteLabel* levelInfoTextA = nullptr;
    SpriteLabel* levelInfoTextB = nullptr;
    AudioPlayerGroup* audioGroup = nullptr;
    core::Camera* cameraGO = nullptr;
    // Jolted when a bingo is shouted (harder for a mega bingo); may be none.
    ScreenShakeScript* cameraShake = nullptr;
    AllNumbersBox* allNumbersBox1 = nullptr;
    AllNumbersBox* allNumbersBox2 = nullptr;
    IngameStatCards* statCards = nullptr;  // found in the loaded scenes when not set
    std::vector<BingoCard*> bingoCards2, bingoCards4_all;
    core::GameObject* bingoCardHolder2 = nullptr;
    core::GameObject* bingoCardHolder4_all = nullptr;
    std::vector<CountdownNumber*> pregameCountdownSpriteGOs;  // numbers 0 ... 3
    core::GameObject* pregameCountdownGO = nullptr;
    core::SpriteRenderer* pregameCountdownBackgroundSR = nullptr;

    // ---- developer start ----
    int32_t quickStart_zoneIndex = 0;
    int32_t quickStart_numBalls = 0;
    int32_t quickStart_questPathIndex = 0;
    int32_t quickStart_questSetIndex = 0;
    int32_t quickStart_numLandTokensPerCard = 3;
    bool quickStart_useLuckyCharm = false;
    int32_t quickStart_powerupSelectMode = 0;
    std::vector<int32_t> quickStart_powerups;
    int32_t autoPlay_MaxRounds = 0;

    // ---- round state ----
    int32_t numCardsIndex = 0;  // 0 two cards, 1 four
    float goalTimer = 0.f;
    float levelTimer = 0.f;
    bool hasGivenFreeNumber = false;
    int32_t levelDaubs = 0, levelGems = 0, levelLines = 0;
    PickupTallies levelPickups{};  // what the cells paid, by kind
    // The pickup tallies under their own names (they live in levelPickups).
    int32_t& levelCash = levelPickups[PickupIndex(PickupKind::Coin)];
    int32_t& levelPuzzlePieces = levelPickups[PickupIndex(PickupKind::PuzzlePiece)];
    int32_t& levelKeys = levelPickups[PickupIndex(PickupKind::Key)];
    int32_t& levelLandTokens = levelPickups[PickupIndex(PickupKind::LandToken)];
    // The first-time help of a player's first round: 0 none, 1 waiting for
    // the input gate to open it, 2 open. The countdown starts once it is 0.
    int32_t helpState = 0;
    float helpTimer = 0.f;
    AutoPlayStats autoplay;
    // Seed of the cards of the current round (drawn from the global source).
    int32_t cardSeed = 0;

    static LevelController_Bingo* Inst();
    // The first-time help is up (or about to open); the countdown waits.
    bool IsShowingHelp() const;

    // ---- called by the round's pieces ----
    void GetNumber(BingoCardNumber& cardNumber, bool isFreeNumber) override;
    void CollectLine() override;
    void PlayBingoSfx(int32_t level) override;
    void GetPowerupBonus(int32_t powerupIndex) override;
    void BallAddedToRack(BingoBall& ball) override;
    BingoCardNumber* GetCardNumber(int32_t cardIndex, const BingoBall& ball) const;
    // A land token won without a cell.
    void GetLevelToken() { CollectPickup(PickupKind::LandToken); }

    void SetLevelCompleted();
    void SetLevelEndState() { state = State::EndOfLevel; }
    void SetGoalState(int32_t s) {
        if (goalState == kGoalRunning) goalState = s;
    }
    void MegaBingo_PressAllNumbers();
    void Debug_PressAllNumbers();
    void SetRandomBGPosition();
    core::Vec2 WorldToUISpace(core::ui::Canvas* parentCanvas, core::Vec2 worldPos) const;
    void GetLevelInfo();

    // The whole set-up of a round (also run again between auto-played rounds).
    void InitLevel();
    // True (the round stays still and the player goes back to the map with
    // a notice) when the tuning database cannot carry a round.
    bool RefuseRoundWithoutTuning();
    bool refused() const { return refused_; }
    // One fixed step of the round.
    void FixedStep(float dt);
    void PlayNumberCalledSFX(int32_t index);

    // ---- auto-play ----
    static constexpr float kAutoPlayStep = 0.001f;
    // How hard (and so how long) the camera shakes for a bingo and a mega bingo.
    static constexpr float kBingoShakePower = 1.f;
    static constexpr float kMegaBingoShakePower = 1.6f;
    // Plays the current round's fixed steps until it is finished.
    void RunAutoPlayRoundToEnd();
    // A finished auto-played round with more rounds to go.
    bool AutoPlayWantsNextRound() const { return autoPlayNextRound_; }
    void StartNextAutoPlayRound();

    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void onApplicationFocus(bool hasFocus) override;
    void onDestroy() override;

private:
    bool refused_ = false;
    void ApplyDeveloperStart();
    void FillAutoPlayPowerups();
    void ChooseLayout();
    void SetLevelTexts();
    void InitHelp();
    // Opens the help book once the gate allows it; when it has closed,
    // starts the countdown.
    void UpdateHelp();
    void StartCountdownTimer();
    void SetCountdownSprite(int32_t index);
    void PlayGetReadySFX();
    void GetFreeInitialNumber();
    void StepPieces(float dt, bool callBalls);
    // One pickup of that kind: its worth onto its tally, its card flashes.
    void CollectPickup(PickupKind kind);
    void StatCardEffect(int card);
    void GetFreePowerupBonusPowerup(int32_t bonusType);
    void GetFreeNumbersPowerup(int32_t passes);
    void GetInstantBingoPowerup(int32_t count);
    void BankPickups();
    void AddCompletionStats();
    void AddAutoPlayStats();
    void RequestResultsScreen();
    // Sounds of the round's group: `clip` replaces the player's clips first.
    void PlaySound(const std::string& name, const std::string& clip = {});
    // The same with the clip in hand.
    void PlayClip(const std::string& name, const core::audio::AudioClip& clip);
    // `clip` replaces the player's list first; nullptr plays its own list.
    void PlayAs(const std::string& name, const core::audio::AudioClip* clip);
    bool SoundsOn() const { return !useAutoPlay && audioGroup; }

    core::Task DoCountdownTimerCR();
    core::Task PlayNumberCalledSFXCR(int32_t index);
    core::Task MegaBingoCR();

    bool autoPlayNextRound_ = false;
    uint64_t countdownTask_ = 0;
    static inline LevelController_Bingo* instance = nullptr;
};
