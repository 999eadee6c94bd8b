#include "round/LevelController_Bingo.h"

#include <algorithm>

#include "audio_anim/AudioPlayer.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/MusicController.h"
#include "audio_anim/ScreenShakeScript.h"
#include "core/App.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/anim/Tween.h"
#include "core/ui/Canvas.h"
#include "core/ui/RectTransform.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/AllNumbersBox.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/BingoPowerupHolder.h"
#include "round/CountdownNumber.h"
#include "round/GameControllerScript.h"
#include "round/HUDControllerScript.h"
#include "round/HUD_Bingo.h"
#include "round/IngameStatCards.h"
#include "round/SpriteLabel.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "util/Saturating.h"
#include "util/ZvRandom.h"
#include "util/ZvSeededRandom.h"

namespace {
const BingoGlobalDatabase& Tuning() { return GlobalDatabase::GetAsset().bingoGlobalDatabase; }

// A random element of `cells` from the global source, or nullptr.
BingoCardNumber* PickRandom(const std::vector<BingoCardNumber*>& cells) {
    if (cells.empty()) return nullptr;
    return cells[static_cast<size_t>(ZvRandom::RandBetweenInt(0, static_cast<int32_t>(cells.size()) - 1))];
}
}  // namespace

LevelController_Bingo* LevelController_Bingo::Inst() {
    if (!instance && core::hasEngine()) instance = core::engine().scenes().findComponent<LevelController_Bingo>();
    return instance;
}

void LevelController_Bingo::awake() {
    instance = this;
    SetInst(this);
}

void LevelController_Bingo::onDestroy() {
    if (instance == this) instance = nullptr;
    if (BingoRoundBase::Inst() == this) SetInst(nullptr);
}

void LevelController_Bingo::start() { InitLevel(); }

// ---- set-up ---------------------------------------------------------------------

// Without its tuning a round would call no balls and end at once, paying
// out and saving a round that never happened: it does not start at all.
bool LevelController_Bingo::RefuseRoundWithoutTuning() {
    const std::vector<std::string> missing = GlobalDatabase::GetAsset().MissingRequired();
    if (missing.empty()) return false;
    core::logError("the round cannot start: the tuning database lacks " + std::to_string(missing.size()) +
                   " required value(s), first " + missing.front());
    refused_ = true;
    setEnabled(false);
    if (useAutoPlay || commandLine.autoPlayRounds > 0) {
        core::App::requestExit(1);
        return true;
    }
    GlobalUIController::genericNotificationTitle =
        LocalizationDatabase::TranslateString("loctxt_round_unavailable_title", &gameObject());
    GlobalUIController::genericNotificationMessage =
        LocalizationDatabase::TranslateString("loctxt_round_unavailable", &gameObject());
    GlobalUIController::genericNotificationTime = 6.f;
    GlobalUIController::genericNotificationPending = true;
    GlobalUIController::StartScreen(SceneNames::kLevelSelect, 0.3f, false);
    return true;
}

void LevelController_Bingo::InitLevel() {
    if (RefuseRoundWithoutTuning()) return;
    GameVars_Bingo& bingo = GameVars::bingo;
    SaveState_GameVars& save = bingo.saveState;
    autoPlayNextRound_ = false;

    levelTimer = 0.f;
    numBallsStartedWith = numBallsRemaining = bingo.GetBallsPerGame();
    levelEndTimer = Tuning().LevelEndTimer;

    if (GameVars::hasComeFromUI) {
        int32_t group = bingo.currentLevelIndex;
        if (save.questPathIndex == 1) group += 100;
        if (save.questSetIndex == 1) group += 1000;
        // The group as an event and as the screens the reports group rounds by.
        ZvAnalytics::LogEvent("join_group", "group_id", std::to_string(group));
        ZvAnalytics::LogScreen("PlayBingo_" + std::to_string(group));
        ZvAnalytics::LogScreen("PlayBingo");
    } else {
        ApplyDeveloperStart();
    }
    // Nothing to burst over when nothing is drawn.
    if (useAutoPlay) keyParticleSystem = nullptr;

    ChooseLayout();

    cardSeed = ZvRandom::RandBetweenInt(0, 99999999);
    ZvSeededRandom rand(cardSeed);
    if (allNumbersBox) allNumbersBox->InitFromController();
    if (ballsHolder) ballsHolder->InitFromController();
    for (BingoCard* card : bingoCards) card->InitFromController(0, 0, rand);
    if (ballsHolder) ballsHolder->RemoveInitialBallsFromBag();
    if (powerupHolder) powerupHolder->InitSegments();

    SetLevelTexts();
    if (!useAutoPlay) {
        if (HUDControllerScript* hud = HUDControllerScript::Script(); hud && hud->hud_bingo)
            hud->hud_bingo->StartCallSpeedPanel();
    }
    if (luckyCharmGO) luckyCharmGO->setActive(bingo.IsLuckyCharmActive());
    SetRandomBGPosition();

    hasGivenFreeNumber = false;
    levelDaubs = levelGems = levelLines = 0;
    levelPickups.fill(0);

    InitHelp();
    StartCountdownTimer();
    PlayGetReadySFX();
    // Auto-play runs its own tight loop of steps of kAutoPlayStep (see
    // RunAutoPlayRoundToEnd) instead of the engine's fixed step.
    ZvAnalytics::PostAdvertisingIDStuff("card_" + std::string(numCardsIndex == 0 ? "2" : "4") + "_level_" +
                                        std::to_string(bingo.currentLevelIndex + 1));
}

void LevelController_Bingo::ApplyDeveloperStart() {
    GameVars_Bingo& bingo = GameVars::bingo;
    SaveState_GameVars& save = bingo.saveState;
    if (commandLine.autoPlayRounds > 0) {
        useAutoPlay = true;
        autoPlay_MaxRounds = commandLine.autoPlayRounds;
    }
    if (commandLine.questPathIndex) quickStart_questPathIndex = *commandLine.questPathIndex;
    if (commandLine.questSetIndex) quickStart_questSetIndex = *commandLine.questSetIndex;

    if (quickStart_useLuckyCharm) save.numLuckyCharmsOwned = 1;
    save.zoneIndex = quickStart_zoneIndex;
    save.questPathIndex = quickStart_questPathIndex;
    save.questSetIndex = quickStart_questSetIndex;
    GameVars_Bingo::NumLandTokensPerCard = quickStart_numLandTokensPerCard;
    bingo.levelPowerups = quickStart_powerups;
    // The quick-start slot decides the allowance (its tuning and land).
    numBallsStartedWith = numBallsRemaining = quickStart_numBalls != 0 ? quickStart_numBalls : bingo.GetBallsPerGame();
    if (useAutoPlay) {
        FillAutoPlayPowerups();
        numBallsStartedWith = numBallsRemaining = bingo.GetBallsPerGame();
    }
}

void LevelController_Bingo::FillAutoPlayPowerups() {
    GameVars_Bingo& bingo = GameVars::bingo;
    std::vector<int32_t>& powerups = bingo.levelPowerups;
    powerups.clear();
    if (quickStart_powerupSelectMode == 0) return;
    const std::vector<int32_t> pool = bingo.InitPowerupSelection();
    const std::vector<int32_t>& costs = bingo.GameplaySettings().powerupCosts;
    auto cost = [&costs](size_t j) { return j < costs.size() ? costs[j] : 0; };
    const auto& items = GlobalDatabase::GetAsset().powerupDatabase;
    for (int slot = 0; slot < 3; ++slot) {
        if (quickStart_powerupSelectMode == 1) {
            powerups.push_back(GameVars_Bingo::PickPowerupFromSelection(pool));
            autoplay.numCashSpent += cost(0);
            continue;
        }
        // The rarest of three spins, the earlier one on a tie.
        int32_t best = -1;
        int32_t bestFrequency = 0;
        for (size_t j = 0; j < 3; ++j) {
            const int32_t pick = GameVars_Bingo::PickPowerupFromSelection(pool);
            autoplay.numCashSpent += cost(j);
            const PowerupDatabaseItem* item = items.GetItem(pick);
            const int32_t f = item ? item->frequency : 0;
            if (best < 0 || f < bestFrequency) {
                best = pick;
                bestFrequency = f;
            }
        }
        powerups.push_back(best);
    }
}

void LevelController_Bingo::ChooseLayout() {
    const SaveState_GameVars& save = GameVars::bingo.saveState;
    const bool twoCards = save.questPathIndex == 0;
    allNumbersBox = twoCards ? allNumbersBox1 : allNumbersBox2;
    if (allNumbersBox1) allNumbersBox1->gameObject().setActive(twoCards);
    if (allNumbersBox2) allNumbersBox2->gameObject().setActive(!twoCards);

    goalState = kGoalRunning;
    state = useAutoPlay ? State::InPlay : State::Countdown;
    if (cameraGO && cameraGO->gameObject().parent()) {
        const core::Vec2 p = cameraGO->gameObject().worldPosition();
        cameraGO->gameObject().setParent(nullptr);
        cameraGO->gameObject().setLocalPosition(p);
    }
    // The layout in use stays on rather than going off and on again: that
    // would walk every cell of its cards twice each round.
    core::GameObject* shown = twoCards ? bingoCardHolder2 : bingoCardHolder4_all;
    for (core::GameObject* holder : {bingoCardHolder2, bingoCardHolder4_all})
        if (holder && holder != shown) holder->setActive(false);

    numCardsIndex = twoCards ? 0 : 1;
    bingoCards = twoCards ? bingoCards2 : bingoCards4_all;
    if (shown) shown->setActive(true);
}

void LevelController_Bingo::SetLevelTexts() {
    const std::string text = LocalizationDatabase::TranslateString("loctxt_level", &gameObject()) + " " +
                             std::to_string(GameVars::bingo.currentLevelIndex + 1) + "/" +
                             std::to_string(GameVars::bingo.totalLevels);
    for (SpriteLabel* label : {levelInfoTextA, levelInfoTextB})
        if (label) label->text = text;
}

void LevelController_Bingo::InitHelp() {
    SaveState_GameVars& save = GameVars::bingo.saveState;
    // A new player's first round from the menus opens the help book before
    // the countdown, so the first balls are not called while they read.
    // Developer starts and auto-play skip it.
    const bool firstRound = !save.hasShownIngameHelp && GameVars::hasComeFromUI && !useAutoPlay;
    helpState = firstRound && core::engine().scenes().isRegistered(SceneNames::kHelpOverlay) ? 1 : 0;
    save.hasShownIngameHelp = true;
}

void LevelController_Bingo::UpdateHelp() {
    const auto& open = GlobalUIController::overlayStack;
    const bool helpOpen = std::find(open.begin(), open.end(), SceneNames::kHelpOverlay) != open.end();
    if (helpState == 1) {
        // Refused while the round's own screen change still holds the gate.
        if (!GlobalUIController::canPressButton) return;
        GlobalUIController::StartOverlayDontCallThisDirectly(SceneNames::kHelpOverlay, nullptr);
        helpState = 2;
        // Opened with no owner: nobody hears it close, so the round watches.
        return;
    }
    if (helpState == 2 && !helpOpen) {
        helpState = 0;
        StartCountdownTimer();
    }
}

bool LevelController_Bingo::IsShowingHelp() const { return helpState != 0; }

void LevelController_Bingo::StartCountdownTimer() {
    if (useAutoPlay || helpState != 0) return;
    if (countdownTask_) stopTask(countdownTask_);
    countdownTask_ = startTask(DoCountdownTimerCR());
}

core::Task LevelController_Bingo::DoCountdownTimerCR() {
    if (pregameCountdownGO) pregameCountdownGO->setActive(true);
    if (pregameCountdownBackgroundSR) {
        pregameCountdownBackgroundSR->color.a = 0.f;
        core::tweenAlpha(pregameCountdownBackgroundSR->gameObject(), 1.f, 0.1f);
    }
    // 3, 2, 1 and "Go!" in three and a half seconds, "Go!" long enough to
    // pop in whole and rest a moment: the word is the cue to start looking.
    constexpr float kGoSeconds = CountdownNumber::kPopSeconds + 0.2f;
    constexpr float kBeatSeconds = (3.5f - kGoSeconds) / 3.f;
    for (int32_t number = 3; number >= 1; --number) {
        SetCountdownSprite(number);
        co_await core::waitSeconds(kBeatSeconds);
    }
    SetCountdownSprite(0);
    // The backdrop clears while "Go!" shows, and the whole countdown is gone
    // when play starts: balls are called from then on, and nothing may hide
    // a card's cells while they are.
    if (pregameCountdownBackgroundSR) core::tweenAlpha(pregameCountdownBackgroundSR->gameObject(), 0.f, 0.45f);
    co_await core::waitSeconds(kGoSeconds);
    state = State::InPlay;
    if (pregameCountdownGO) pregameCountdownGO->setActive(false);
}

void LevelController_Bingo::SetCountdownSprite(int32_t index) {
    for (size_t i = 0; i < pregameCountdownSpriteGOs.size(); ++i) {
        CountdownNumber* n = pregameCountdownSpriteGOs[i];
        if (!n) continue;
        const bool shown = static_cast<int32_t>(i) == index;
        n->Show(shown);
        if (shown) n->StartFromController();
    }
}

void LevelController_Bingo::PlayGetReadySFX() {
    if (!SoundsOn()) return;
    PlaySound("PlayGame", Tuning().GetCallerSFX().GetRandomGetReady());
    // Livelier music for the round, a little under the menu track so the
    // caller stays clear.
    if (MusicController* music = MusicController::Inst())
        music->PlayMusic(core::audio::AudioClip::stream("sounds/music/round_loop.ogg"), 0.4f);
}

void LevelController_Bingo::SetRandomBGPosition() {
    if (!backgroundImageTransform) return;
    const float y = ZvRandom::RandBetweenFloat(backgroundImagePosA, backgroundImagePosB);
    // The world's origin is the screen's top-left corner, so the picture's
    // column is the camera's, not x = 0.
    const float x = cameraGO ? cameraGO->gameObject().worldPosition().x : 540.f;
    const core::Vec2 world{x, y};
    backgroundImageTransform->setWorldPosition(backgroundImageParentCanvas ? WorldToUISpace(backgroundImageParentCanvas, world)
                                                                           : world);
}

core::Vec2 LevelController_Bingo::WorldToUISpace(core::ui::Canvas* parentCanvas, core::Vec2 worldPos) const {
    core::Camera* cam = core::Camera::main();
    core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    if (!cam || !r || !parentCanvas) return worldPos;
    // A screen-space canvas lays out in design pixels: the screen point is
    // its world point once taken through the canvas's own rectangle.
    const core::Vec2 screen = cam->viewMatrix(r->designWidth(), r->designHeight()).apply(worldPos);
    auto* rect = parentCanvas->gameObject().getComponent<core::ui::RectTransform>();
    if (!rect) return screen;
    const core::Vec2 local = rect->screenToLocal(screen);
    return parentCanvas->gameObject().worldMatrix().apply(local);
}

void LevelController_Bingo::GetLevelInfo() { GameVars::bingo.saveState.zoneIndex = 0; }

// ---- the fixed step ---------------------------------------------------------------

void LevelController_Bingo::fixedUpdate(float dt) {
    if (!useAutoPlay) FixedStep(dt);
}

void LevelController_Bingo::FixedStep(float dt) {
    switch (goalState) {
        case kGoalCompleted:
            if (ballsHolder) ballsHolder->UpdateFromController(dt);  // the rack keeps rolling
            goalTimer -= dt;
            if (goalTimer <= 0.f) {
                GameVars::hasComeFromUI = true;
                goalState = kGoalFinished;
                RequestResultsScreen();
            }
            return;
        case kGoalCompleteNext:
            if (SoundsOn()) PlaySound("LevelWon");
            SetLevelCompleted();
            if (useAutoPlay) {
                goalState = kGoalFinished;
                autoPlayNextRound_ = autoPlay_MaxRounds != 0 && autoplay.numGamesPlayed < autoPlay_MaxRounds;
            } else {
                goalState = kGoalCompleted;
                goalTimer = 0.5f;
            }
            return;
        case kGoalRunning:
            break;
        default:
            return;
    }
    switch (state) {
        case State::Countdown:
            if (powerupHolder) powerupHolder->UpdateFromController();
            for (BingoCard* card : bingoCards) card->UpdateFromController(dt);
            break;
        case State::InPlay:
            if (!hasGivenFreeNumber) {
                GetFreeInitialNumber();
                hasGivenFreeNumber = true;
            }
            StepPieces(dt, true);
            levelTimer += dt;
            break;
        case State::EndOfLevel:
            if (useAutoPlay) {
                Debug_PressAllNumbers();
                levelEndTimer = 0.f;
            }
            StepPieces(dt, true);
            levelEndTimer -= dt;
            if (levelEndTimer <= 0.f) {
                levelEndTimer = 0.f;
                goalState = kGoalCompleteNext;
            }
            break;
    }
}

void LevelController_Bingo::StepPieces(float dt, bool callBalls) {
    if (callBalls && ballsHolder) ballsHolder->UpdateFromController(dt);
    for (BingoCard* card : bingoCards) card->UpdateFromController(dt);
    if (powerupHolder) powerupHolder->UpdateFromController();
}

void LevelController_Bingo::GetFreeInitialNumber() {
    for (BingoCard* card : bingoCards)
        if (BingoCardNumber* centre = card->GetCentreNumber()) centre->SetDaubed(true, true, true);
}

void LevelController_Bingo::RequestResultsScreen() {
    GlobalUIController::StartScreen(SceneNames::kLevelOver, 0.3f, true);
}

// ---- frame ------------------------------------------------------------------------

void LevelController_Bingo::update(float) {
    if (useAutoPlay) {
        // Without the command-line driver, one auto-played round a frame.
        if (autoPlayNextRound_) StartNextAutoPlayRound();
        RunAutoPlayRoundToEnd();
        return;
    }
    if (helpState != 0) {
        // The back key belongs to the help book (its close button), not the round.
        UpdateHelp();
        return;
    }
    if (!core::engine().system<core::Input>()) return;
    core::Input& in = core::input();
    if (in.letterPressed('p')) SetRandomBGPosition();
    if (in.backPressed() && !GameControllerScript::isPaused) GameControllerScript::SetPause(true);
}

void LevelController_Bingo::onApplicationFocus(bool hasFocus) {
    if (!hasFocus || GameControllerScript::isPaused) return;
    if (HUDControllerScript* hud = HUDControllerScript::Script()) hud->SetPauseActive(true);
}

// ---- auto-play --------------------------------------------------------------------

void LevelController_Bingo::RunAutoPlayRoundToEnd() {
    // Bounded, so a round that could never end cannot hang the process.
    for (int guard = 0; guard < 100000 && goalState != kGoalFinished; ++guard) FixedStep(kAutoPlayStep);
}

void LevelController_Bingo::StartNextAutoPlayRound() {
    autoPlayNextRound_ = false;
    InitLevel();
}

// ---- daubs and tallies ------------------------------------------------------------

void LevelController_Bingo::GetNumber(BingoCardNumber& cardNumber, bool isFreeNumber) {
    GetLevelInfo();
    levelDaubs += 1;
    // The cell's own pickup, then the bonus a powerup brought on top of it,
    // which pays as its plain kind: a daub can collect two.
    if (cardNumber.pickup != PickupKind::None) CollectPickup(cardNumber.pickup);
    for (const PickupKindRow& row : PickupKinds())
        if (row.powerupBonus != -1 && cardNumber.powerupBonusType == row.powerupBonus) CollectPickup(row.kind);
    if (!isFreeNumber && allNumbersBox) allNumbersBox->SetItemChecked(cardNumber.cardNumberIndex);
    if (SoundsOn()) PlaySound("Do_Daub");
    for (BingoCard* card : bingoCards) card->ShowOffByOneLines(false);
}

void LevelController_Bingo::StatCardEffect(int card) {
    if (useAutoPlay) return;
    if (!statCards && core::hasEngine()) statCards = core::engine().scenes().findComponent<IngameStatCards>();
    if (statCards && card < static_cast<int>(statCards->cards.size()) && statCards->cards[static_cast<size_t>(card)])
        statCards->cards[static_cast<size_t>(card)]->StartEffect();
}

void LevelController_Bingo::CollectLine() {
    levelLines += 1;
    StatCardEffect(IngameStatCards::Bingos);
}

void LevelController_Bingo::CollectPickup(PickupKind kind) {
    const PickupKindRow& row = PickupKindRowOf(kind);
    int32_t& tally = levelPickups[PickupIndex(kind)];
    tally = saturating::add(tally, row.worth());
    if (row.statCard >= 0) StatCardEffect(row.statCard);
    if (row.sound && SoundsOn()) PlaySound(row.sound);
}

void LevelController_Bingo::Debug_PressAllNumbers() {
    // Unseen auto-played rounds skip the wobble of numbers not yet called;
    // what gets daubed is the same.
    for (BingoCard* card : bingoCards) {
        if (useAutoPlay) card->PressAllNumbersDontPressEmpty();
        else card->PressAllNumbers();
    }
}

void LevelController_Bingo::MegaBingo_PressAllNumbers() { startTask(MegaBingoCR()); }

core::Task LevelController_Bingo::MegaBingoCR() {
    if (cameraShake) cameraShake->StartShake(kMegaBingoShakePower);
    const std::vector<BingoCard*> cards = bingoCards;
    for (BingoCard* card : cards) {
        card->PressAllNumbersDontPressEmpty();
        card->doingPulse = true;
        card->pulseTimer = 0.f;
        co_await core::waitSeconds(0.1f);
    }
}

// ---- powerups ---------------------------------------------------------------------

void LevelController_Bingo::GetPowerupBonus(int32_t powerupIndex) {
    // One row per powerup kind: what it does to the round and its sound.
    struct Action {
        PowerupType type;
        void (*apply)(LevelController_Bingo&);
        const char* sound;
    };
    static const Action kActions[] = {
        {PowerupType::ExtraKey, [](LevelController_Bingo& r) { r.GetFreePowerupBonusPowerup(0); }, "Accept_Powerup_Gems"},
        {PowerupType::ExtraCoins, [](LevelController_Bingo& r) { r.GetFreePowerupBonusPowerup(1); }, "Accept_Powerup_Coins"},
        {PowerupType::ExtraBall,
         [](LevelController_Bingo& r) {
             r.numBallsStartedWith += 1;
             r.numBallsRemaining += 1;
         },
         "Accept_Powerup_XP"},
        {PowerupType::BonusDaub1, [](LevelController_Bingo& r) { r.GetFreeNumbersPowerup(1); }, "Accept_Powerup_FreeNumbers"},
        {PowerupType::BonusDaub2, [](LevelController_Bingo& r) { r.GetFreeNumbersPowerup(2); }, "Accept_Powerup_FreeNumbers"},
        {PowerupType::InstantBingo, [](LevelController_Bingo& r) { r.GetInstantBingoPowerup(1); }, "Accept_Powerup_FreeNumbers"},
    };
    const PowerupDatabaseItem* item = GlobalDatabase::GetAsset().powerupDatabase.GetItem(powerupIndex);
    if (!item) return;
    for (const Action& a : kActions) {
        if (a.type != item->type) continue;
        a.apply(*this);
        if (SoundsOn()) PlaySound(a.sound);
        return;
    }
}

void LevelController_Bingo::GetFreePowerupBonusPowerup(int32_t bonusType) {
    for (BingoCard* card : bingoCards)
        if (BingoCardNumber* cell = PickRandom(card->GetAllPotentialPowerupBonusNumbers())) cell->SetPowerupBonus(bonusType);
}

void LevelController_Bingo::GetFreeNumbersPowerup(int32_t passes) {
    for (int32_t p = 0; p < passes; ++p)
        for (BingoCard* card : bingoCards)
            if (BingoCardNumber* cell = PickRandom(card->GetAllNonCheckedNumbers())) cell->SetDaubed(true, true, true);
}

void LevelController_Bingo::GetInstantBingoPowerup(int32_t count) {
    for (int32_t k = 0; k < count; ++k)
        for (BingoCard* card : bingoCards)
            if (BingoCardNumber* cell = PickRandom(card->GetAllNonCheckedNumbersWithoutInstantBingos()))
                cell->SetInstantBingo();
}

// ---- calls and voice ----------------------------------------------------------------

BingoCardNumber* LevelController_Bingo::GetCardNumber(int32_t cardIndex, const BingoBall& ball) const {
    if (ball.type != BingoBall::Type::Number) return nullptr;
    if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= bingoCards.size()) return nullptr;
    return bingoCards[static_cast<size_t>(cardIndex)]->GetNumberByBallIndex(ball.ballNumberIndex);
}

void LevelController_Bingo::BallAddedToRack(BingoBall& ball) {
    if (useAutoPlay) return;  // nothing is heard while rounds run unseen
    PlayNumberCalledSFX(ball.ballNumberIndex);
}

void LevelController_Bingo::PlayNumberCalledSFX(int32_t index) { startTask(PlayNumberCalledSFXCR(index)); }

core::Task LevelController_Bingo::PlayNumberCalledSFXCR(int32_t index) {
    const CallerSFX& voice = Tuning().GetCallerSFX();
    // The number decodes on a worker while the letter is said, and is let go
    // once the next call replaces it: 75 numbers kept decoded would add up.
    const core::audio::AudioClip number = core::audio::AudioClip::loadInBackground(
        voice.GetNumberAudio(index), core::audio::AudioClip::Keep::WhileHeld);
    PlaySound("BallAppear_BingoLetter", voice.GetBingoLetter(index));
    co_await core::waitSeconds(voice.GetBingoLetterLength(index));
    PlayClip("BallAppear_Number", number);
}

void LevelController_Bingo::PlayBingoSfx(int32_t level) {
    if (cameraShake) cameraShake->StartShake(kBingoShakePower);
    if (SoundsOn()) PlaySound("Caller", Tuning().GetCallerSFX().GetBingo(level));
}

void LevelController_Bingo::PlaySound(const std::string& name, const std::string& clip) {
    if (clip.empty()) {
        PlayAs(name, nullptr);
        return;
    }
    // Decoded on a worker the first time; the player starts when it is in.
    const core::audio::AudioClip c = core::audio::AudioClip::loadInBackground(clip);
    PlayAs(name, &c);
}

void LevelController_Bingo::PlayClip(const std::string& name, const core::audio::AudioClip& clip) { PlayAs(name, &clip); }

void LevelController_Bingo::PlayAs(const std::string& name, const core::audio::AudioClip* clip) {
    if (!audioGroup) return;
    AudioPlayer* player = audioGroup->GetAudioPlayer(name);
    if (!player) return;
    if (clip) {
        // A clip that failed to load leaves the player silent, never on its
        // previous line.
        player->ClearAudioClips();
        player->AddAudioClip(*clip);
    }
    player->Play();
}
