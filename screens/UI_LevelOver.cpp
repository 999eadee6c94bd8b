/*
 * Shows what the round earned, then leads the player through the rewards to the next map.
 * InitScreen prepares the figures, wires Next and starts the cards. Next starts a single task that
 * tries the chests, the picture reveal and the game-complete panel in that order; a Try method
 * that applies opens its overlay and sets nextState, and the task waits until that is None again.
 * DoNext saves after the last overlay, so their changes to the save go into the same write.
 */
#include "screens/UI_LevelOver.h"

#include <string>

#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/MusicController.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/audio/AudioClip.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "round/LevelCompleteStats.h"
#include "screens/UI_LevelOverHouseAds.h"
#include "screens/UI_LevelOver_StatCard.h"
#include "services/AdMediator.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
int32_t AmountOf(int32_t type) {
    switch (type) {
        case UI_LevelOver_StatCard::Bingos: return LevelCompleteStats::levelTotalBingos;
        case UI_LevelOver_StatCard::Keys: return LevelCompleteStats::levelKeys;
        case UI_LevelOver_StatCard::Coins: return LevelCompleteStats::levelCash;
        case UI_LevelOver_StatCard::PuzzlePieces: return LevelCompleteStats::levelPuzzlePieces;
        case UI_LevelOver_StatCard::LandTokens: return LevelCompleteStats::levelLandTokens;
        default: return 0;
    }
}

// Results to show when the screen is opened without a round.
void FillDevelopmentResults() {
    LevelCompleteStats::levelCash = 2;
    LevelCompleteStats::levelTotalBingos = 3;
    LevelCompleteStats::levelKeys = 1;
    LevelCompleteStats::levelPuzzlePieces = 1;
    LevelCompleteStats::levelLandTokens = 1;
    LevelCompleteStats::levelTime = 72.4f;  // a round's usual length, so the time line shows a real figure
    // The save is set as well as the figures, because TryTreasures and TryPicReveal look at the
    // counts held there. These are assignments, so they replace whatever counts were loaded.
    SaveState_GameVars& save = GameVars::bingo.saveState;
    save.numKeys = 1;
    save.numPuzzlePiecesOwned = 1;
}
}  // namespace

void UI_LevelOver::OverlayHandle::Hide() const {
    if (root) root->setActive(false);
}

UI_LevelOver* UI_LevelOver::Inst() {
    if (!instance && core::hasEngine()) instance = core::engine().scenes().findComponent<UI_LevelOver>();
    return instance;
}

void UI_LevelOver::onDestroy() {
    // Clears the pointer just when it is this screen's own, so a newer screen that has already
    // registered itself is left in place.
    if (instance == this) instance = nullptr;
}

void UI_LevelOver::InitScreen() {
    instance = this;
    // Must come before StartCards, which reads these figures.
    if (!GameVars::hasComeFromUI) FillDevelopmentResults();
    if (MusicController* music = MusicController::Inst())
        music->PlayMusic(core::audio::AudioClip::stream(GlobalDatabase::GetAsset().uiMusicClip), 0.5f);
    ResetPosition();
    UIHelper::AddButton(buttonNextLevel, UIHelper::ButtonFunctionDelegate([this](core::GameObject*) { NextPressed(); }));
    StartCards();
    ZvAnalytics::LogScreen("LevelOver");
    nextState = NextState::None;
}

void UI_LevelOver::StartCards() {
    // Without land tokens the first four entries of kCardOrder are used: bingos, keys, puzzle
    // pieces, coins. One token or more switches to the five-card layout, which adds the tokens at
    // the end.
    const bool five = LevelCompleteStats::levelLandTokens > 0;
    if (statCardLayout5) statCardLayout5->setActive(five);
    if (statCardLayout4) statCardLayout4->setActive(!five);
    const std::vector<UI_LevelOver_StatCard*>& cards = five ? statCards5 : statCards4;
    const size_t count = five ? 5 : 4;
    for (size_t i = 0; i < count && i < cards.size(); ++i) {
        if (!cards[i]) continue;
        const int32_t type = kCardOrder[i];
        cards[i]->InitFromController(static_cast<int32_t>(i), type, AmountOf(type));
    }
}

void UI_LevelOver::NextPressed() {
    // runningNext_ is not lowered again, so Next works once in the life of this screen.
    if (runningNext_) return;
    CloseDownUnderlays();
    if (buttonNextLevel) buttonNextLevel->interactable = false;
    // From here the overlays own the back key.
    controllerBackButtonGO = nullptr;
    runningNext_ = true;
    startTask(NextPressedCR());
}

void UI_LevelOver::CloseDownUnderlays() {
    if (core::GameObject* menu = core::engine().scenes().findObject("MenuScene"))
        if (auto* canvas = menu->getComponentInChildren<core::ui::Canvas>()) canvas->gameObject().destroy();
    // Hidden, not destroyed: the Next button lies under this object, and NextPressed still writes
    // to it after this call.
    if (panelGO) panelGO->setActive(false);
}

core::Task UI_LevelOver::NextPressedCR() {
    // nextState is static and outlives a screen, so an old value is cleared before the first step.
    // A step that does not apply returns false and the task goes straight on to the next.
    nextState = NextState::None;
    if (TryTreasures())
        while (nextState != NextState::None) co_await core::nextFrame();
    if (TryPicReveal())
        while (nextState != NextState::None) co_await core::nextFrame();
    if (TryGameComplete())
        while (nextState != NextState::None) co_await core::nextFrame();
    DoNext();
}

bool UI_LevelOver::TryTreasures() {
    if (GameVars::bingo.saveState.numKeys <= 0 || !treasuresOverlay) return false;
    picRevealOverlay.Hide();
    treasuresOverlay.open();
    nextState = NextState::Treasures;
    return true;
}

bool UI_LevelOver::TryPicReveal() {
    const GameVars_Bingo& bingo = GameVars::bingo;
    // Checked after the chests have closed, so changes they made to the save count here. At 20 or
    // more no picture is left, and the pieces held stay as they are.
    if (bingo.saveState.numPuzzlePiecesOwned <= 0 || bingo.GetCurrentImageBeingRevealed() >= 20 || !picRevealOverlay)
        return false;
    treasuresOverlay.Hide();
    picRevealOverlay.open();
    nextState = NextState::PicReveal;
    return true;
}

bool UI_LevelOver::TryGameComplete() {
    SaveState_GameVars& save = GameVars::bingo.saveState;
    // The overlay is part of the test, so the flag below is raised just when the panel really
    // opens; DoNext then writes it to disk.
    if (!GameVars::bingo.IsGameComplete() || save.hasShownGameComplete || !gameCompleteOverlay) return false;
    save.hasShownGameComplete = true;
    treasuresOverlay.Hide();
    picRevealOverlay.Hide();
    gameCompleteOverlay.open();
    nextState = NextState::GameComplete;
    return true;
}

void UI_LevelOver::DoNext() {
    SaveData::LocalSaveAll();
    AdMediator::UpdateIt();  // the between-rounds hook; no ad service is attached
    const bool newLand = LevelCompleteStats::unlockedNewLand;
    GlobalUIController::ResetStack(SceneNames::kTitle);
    const char* next = newLand ? SceneNames::kLandSelection : SceneNames::kLevelSelect;
    // A development build without the map screens goes back to its launcher
    // rather than to a screen that is not there.
    if (!core::engine().scenes().isRegistered(next)) {
        core::logDebug(std::string("results: ") + next + " is not in this build");
        next = SceneNames::kDevLauncher;
    }
    GlobalUIController::StartScreen(next, 0.3f, false);
}

bool UI_LevelOver::HouseAdsShown() const { return houseAds && houseAds->gameObject().activeInHierarchy(); }

void UI_LevelOver::fixedUpdate(float dt) {
    // While the house-ad panel is up the back key closes it, not the screen.
    if (!HouseAdsShown()) UI_Screen_Base::fixedUpdate(dt);
}

void UI_LevelOver::update(float dt) {
    if (!core::engine().system<core::Input>()) return;
    core::Input& in = core::input();
    // Returning here keeps the same key press from also reaching the base class, which would act
    // on the screen under the panel.
    if (HouseAdsShown() && in.backPressed()) {
        houseAds->ClosePressed();
        return;
    }
    UI_Screen_Base::update(dt);
    // The key goes into the save itself, so pressing K before Next is enough to bring up the
    // chests.
    if (in.letterPressed('k')) {
        GameVars::bingo.saveState.numKeys += 1;
        core::logDebug("key added");
    }
    if (in.letterPressed('h') && houseAds) houseAds->InitFromController();
}
