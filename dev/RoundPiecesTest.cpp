/*
 * Runs the pieces of a bingo round without the full round scene. The builder creates the camera,
 * background, rack, meter, board and two cards, and stores pointers to them in a driver component.
 * The driver's start() sets the pieces up and fast-forwards to the middle of a round;
 * fixedUpdate() then keeps them moving. Pieces report back through GetNumber() and
 * GetPowerupBonus().
 */
#include "dev/RoundPiecesTest.h"

#include "ui/SceneNames.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/AllNumbersBox.h"
#include "round/BallsHolderBuilder.h"
#include "round/BingoCardBuilder.h"
#include "round/BingoCardNumber.h"
#include "round/DaubBurst.h"
#include "round/NumbersBoardBuilder.h"
#include "round/PowerupMeterBuilder.h"
#include "round/RoundArt.h"
#include "round/RoundLayout.h"
#include "ui/SceneNames.h"
#include "util/ZvRandom.h"
#include "util/ZvSeededRandom.h"

namespace {
// The two-card layout of the round scene (RoundLayout.h).
namespace L = RoundLayout;
}  // namespace

void RoundPiecesDriver::start() {
    // The shared round settings come first, since the ball count on the next line and the pieces'
    // own set-up may read them.
    GameVars::bingo.levelPowerups = powerups;
    numBallsStartedWith = numBallsRemaining = GameVars::bingo.GetBallsPerGame();
    levelEndTimer = GlobalDatabase::GetAsset().bingoGlobalDatabase.LevelEndTimer;
    state = State::Countdown;

    // A fixed seed feeds the cards' set-up, separate from the ZvRandom used for bonuses.
    ZvSeededRandom rand(seed);
    if (allNumbersBox) allNumbersBox->InitFromController();
    if (ballsHolder) ballsHolder->InitFromController();
    for (BingoCard* card : bingoCards) card->InitFromController(0, 0, rand);
    if (ballsHolder) ballsHolder->RemoveInitialBallsFromBag();
    if (powerupHolder) powerupHolder->InitSegments();

    // Open mid-round: calls a few balls, letting the rack settle after each.
    state = State::InPlay;
    // A step of zero time, made only for its side effect: it daubs the free centre cells before
    // any ball is called.
    StepPieces(0.f);
    for (int32_t k = 0; k < callsAhead && ballsHolder; ++k) {
        ballsHolder->NextBall();
        // Simulates 25 * 0.02 = 0.5 s of ball movement per call, all inside start(), so the scene
        // opens with the balls already moved along.
        for (int i = 0; i < 25; ++i)
            for (BingoBall* b : ballsHolder->balls) b->UpdateFromController(0.02f);
    }
    if (!bingoCards.empty()) bingoCards[0]->PressAllNumbersDontPressEmpty();
    // Another 0.8 s (40 * 0.02) for the cards after the presses. The rack is not stepped here.
    for (int i = 0; i < 40; ++i) StepPieces(0.02f);
    // Set last, so live play begins with a full wait before the next ball.
    if (ballsHolder) ballsHolder->timer = ballsHolder->GetTimeForNextBall();
}

void RoundPiecesDriver::StepPieces(float dt) {
    // The flag limits this to the first step in play. Without it the centre cells would be daubed
    // again on every step.
    if (state == State::InPlay && !hasGivenFreeNumber_) {
        for (BingoCard* card : bingoCards)
            if (BingoCardNumber* centre = card->GetCentreNumber()) centre->SetDaubed(true, true, true);
        hasGivenFreeNumber_ = true;
    }
    for (BingoCard* card : bingoCards) card->UpdateFromController(dt);
    if (powerupHolder) powerupHolder->UpdateFromController();
}

void RoundPiecesDriver::fixedUpdate(float dt) {
    // Once the goal state leaves running, everything stops, so the end timer below can complete
    // the level just once.
    if (goalState != kGoalRunning) return;
    if (ballsHolder) ballsHolder->UpdateFromController(dt);
    StepPieces(dt);
    if (state == State::EndOfLevel) {
        levelEndTimer -= dt;
        if (levelEndTimer <= 0.f) {
            levelEndTimer = 0.f;
            goalState = kGoalCompleteNext;
        }
    }
}

void RoundPiecesDriver::GetNumber(BingoCardNumber& cardNumber, bool isFreeNumber) {
    levelDaubs += 1;
    // The free centre cell counts as a daub but has no called number to tick on the board.
    if (!isFreeNumber && allNumbersBox) allNumbersBox->SetItemChecked(cardNumber.cardNumberIndex);
    for (BingoCard* card : bingoCards) card->ShowOffByOneLines(false);
}

void RoundPiecesDriver::GetPowerupBonus(int32_t powerupIndex) {
    const PowerupDatabaseItem* item = GlobalDatabase::GetAsset().powerupDatabase.GetItem(powerupIndex);
    if (!item) return;
    const auto type = static_cast<int32_t>(item->type);
    if (type != 0 && type != 1) return;  // the bonuses that land on cells
    for (BingoCard* card : bingoCards) {
        const std::vector<BingoCardNumber*> cells = card->GetAllPotentialPowerupBonusNumbers();
        if (!cells.empty())
            cells[static_cast<size_t>(ZvRandom::RandBetweenInt(0, static_cast<int32_t>(cells.size()) - 1))]
                ->SetPowerupBonus(type);
    }
}

void BuildRoundPiecesTestScene(core::Scene& scene) {
    auto& cam = scene.createRoot("Main Camera");
    cam.setLocalPosition({540, 960});
    cam.addComponent<core::Camera>().backgroundColor = core::Color::hex(0x40208F);

    auto& bg = scene.createRoot("background");
    bg.setLocalPosition({540, 960});
    RoundArt::AddSprite(bg, "picture", "sprites/backgrounds/round_bg_land1.svg", {1080, 1920}, -100);

    auto& round = scene.createRoot("RoundPieces");
    auto& driver = round.addComponent<RoundPiecesDriver>();
    driver.keyParticleSystem = [] { return BuildDaubBurst(); };
    driver.ballsHolder = &BuildBallsHolder(round, L::kRack);
    driver.powerupHolder = &BuildPowerupMeter(round, L::kMeter, L::kMeterScale);
    driver.allNumbersBox = &BuildNumbersBoard(round, "allNumbersBox1", 1, L::kBoard, 1.f);
    // The cards are stored in layout order, so bingoCards[0], the one start() presses numbers on,
    // is the card at L::kCards[0].
    for (int i = 0; i < 2; ++i)
        driver.bingoCards.push_back(&BuildBingoCard(round, "bingoCard_" + std::to_string(i), L::kCards[i], L::kCardScale));
}

void RegisterRoundScenes(core::SceneManager& scenes) {
    scenes.registerScene(SceneNames::kRoundPiecesTest, BuildRoundPiecesTestScene);
}
