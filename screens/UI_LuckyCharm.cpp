/*
 * Trades one owned treasure for a charm in the save state and shows the matching parts. Setup
 * picks the panel's state from the charm and the treasure count, a press changes both, and update
 * keeps the charm parts in step with the save state on each frame.
 */
#include "screens/UI_LuckyCharm.h"

#include "core/GameObject.h"
#include "core/anim/Tween.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "ui/UIHelper.h"

void UI_LuckyCharm::start() { Setup(); }

void UI_LuckyCharm::Setup() {
    // Setup runs again after DeveloperAddTreasure, so the flag keeps the press handler from being
    // added twice.
    if (!wired_ && useTreasureButton) {
        UIHelper::AddButton(useTreasureButton, [this](core::GameObject*) { UseTreasureButtonPressed(); });
        wired_ = true;
    }
    // An earlier Setup with no treasure may have hidden the panel, so it is shown again before the
    // checks.
    gameObject().setActive(true);
    SetCharmActive(GameVars::bingo.IsLuckyCharmActive());
    if (useTreasureButton) useTreasureButton->gameObject().setActive(false);
    // An active charm keeps the panel visible even with no treasure left, but without the use
    // button.
    if (GameVars::bingo.IsLuckyCharmActive()) return;
    const int32_t owned = GameVars::bingo.saveState.numTreasureOwned;
    if (owned <= 0) {
        gameObject().setActive(false);
        return;
    }
    if (useTreasureImage)
        useTreasureImage->sprite = core::ui::build::sprite(GlobalDatabase::GetAsset().treasureSprite, {150, 150});
    if (treasureCountText) treasureCountText->text = "x" + std::to_string(owned);
    if (useTreasureButton) useTreasureButton->gameObject().setActive(true);
}

void UI_LuckyCharm::SetCharmActive(bool active) {
    if (charmActiveGO) charmActiveGO->setActive(active);
    if (activeTextGO) activeTextGO->setActive(active);
    if (infoTextGO) infoTextGO->setActive(!active);
}

void UI_LuckyCharm::UseTreasureButtonPressed() {
    auto& save = GameVars::bingo.saveState;
    // Checked again at the press, so the count cannot drop below zero and no treasure is spent
    // while a charm is active.
    if (save.numTreasureOwned <= 0 || GameVars::bingo.IsLuckyCharmActive()) return;
    save.numTreasureOwned -= 1;
    if (useTreasureButton) useTreasureButton->gameObject().setActive(false);
    StartCharm();
    SetCharmActive(true);
    if (charmActiveGO) {
        charmActiveGO->setLocalScale(0.3f);
        core::tweenScale(*charmActiveGO, {1.f, 1.f}, 0.45f).setEase(core::Ease::OutBack);
    }
}

// Sets the count instead of adding to it, so charms do not pile up.
void UI_LuckyCharm::StartCharm() { GameVars::bingo.saveState.numLuckyCharmsOwned = 1; }

void UI_LuckyCharm::update(float) { SetCharmActive(GameVars::bingo.IsLuckyCharmActive()); }

void UI_LuckyCharm::DeveloperAddTreasure() {
    GameVars::bingo.saveState.numTreasureOwned += 1;
    Setup();
}
