/*
 * Runs one powerup slot: a press pays for a spin, the reel flickers for blurTime, and then the
 * drawn powerup is shown. The state goes from Initial to Picking on a press and to Selected when
 * the timer runs out, and a press in Selected starts a swap. numSwapsDone ties it together, as it
 * picks the price, colours the remaining icons and closes the slot at maxSwaps. InitFromController
 * has to run first, because it sets the pool, the screen and the click handler.
 */
#include "screens/PowerupSelected.h"

#include <cmath>

#include "audio_anim/AudioPlayerGroup.h"
#include "core/GameObject.h"
#include "core/anim/Tween.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "screens/UI_Powerups.h"
#include "ui/UIHelper.h"
#include "util/ZvRandom.h"

namespace {
constexpr core::Vec2 kIconSize{190, 190};
// How fast the reel pictures run down the window while it spins.
constexpr float kReelSpeed = 1400.f;

// Callers here test the result for null; an index without an item leaves the previous picture in
// place.
const PowerupDatabaseItem* Item(int32_t tableIndex) {
    return GlobalDatabase::GetAsset().powerupDatabase.GetItem(tableIndex);
}
std::string T(const char* key) { return LocalizationDatabase::TranslateString(key); }
}  // namespace

void PowerupSelected::InitFromController(int32_t slotIndex, UI_Powerups& screen, const std::vector<int32_t>& pool) {
    index = slotIndex;
    powerupSelection = pool;
    // The screen is borrowed, and GetCurrentCost reads its prices, so it has to outlive the slot's
    // use.
    controller = &screen;
    UIHelper::AddButton(buttonSelect, [this](core::GameObject*) { SelectPressed(); });
    state = State::Initial;
    SetBlank();
    pickedPowerup = -1;
    numSwapsDone = 0;
    // Must follow the reset of numSwapsDone, which SetBuyButton reads for both the limit and the
    // price.
    SetBuyButton(true);
    UpdateRemainingSwaps();
}

// The price of the next spin, looked up by the number already paid for. With costs {10, 20}, a
// fresh slot gives 10, after one spin 20, and after two 0, since the list has run out.
int32_t PowerupSelected::GetCurrentCost() const {
    if (!controller || numSwapsDone < 0 || numSwapsDone >= static_cast<int32_t>(controller->powerupCosts.size()))
        return 0;
    return controller->powerupCosts[static_cast<size_t>(numSwapsDone)];
}

void PowerupSelected::SetBlank() {
    if (blurGO) blurGO->setActive(false);
    if (powerupGO) powerupGO->setActive(false);
    if (blankGO) blankGO->setActive(true);
    if (buyInfoText) buyInfoText->text = T("loctxt_tap_for_powerup");
    if (powerupPriceText) powerupPriceText->text = std::to_string(GetCurrentCost());
}

void PowerupSelected::UpdateRemainingSwaps() {
    for (size_t i = 0; i < remainingImages.size(); ++i) {
        if (!remainingImages[i]) continue;
        // With maxSwaps 3, one spin done and four images, the first is black, the next two are
        // white and the fourth is hidden.
        remainingImages[i]->gameObject().setActive(static_cast<int32_t>(i) < maxSwaps);
        remainingImages[i]->color = static_cast<int32_t>(i) >= numSwapsDone ? core::Color(1, 1, 1, 1)
                                                                              : core::Color(0, 0, 0, 1);
    }
}

void PowerupSelected::SelectPressed() {
    // SetBuyButton(false) can leave the button interactable during a spin, so this test is what
    // stops a second charge.
    if (unavailable_ || state == State::Picking) return;
    if (numSwapsDone >= maxSwaps) return;
    // Read before numSwapsDone goes up, or the player would pay the following spin's price.
    const int32_t cost = GetCurrentCost();
    if (GameVars::GetCash() < cost) return;
    timer = blurTime;
    state = State::Picking;
    SetBuyButton(false);
    GameVars::SpendCash(cost);
    ++numSwapsDone;
    UpdateRemainingSwaps();
    // index counts from zero, so slot 0 plays "Spin1".
    if (controller && controller->audioGroup) controller->audioGroup->Play("Spin" + std::to_string(index + 1));
}

void PowerupSelected::SetBlurSprite(int32_t tableIndex) {
    if (blurGO) blurGO->setActive(true);
    if (blankGO) blankGO->setActive(false);
    if (powerupGO) powerupGO->setActive(false);
    if (blurInnerGO) blurInnerGO->setLocalPosition({0, blurHolderOffset + reelScroll_});
    const PowerupDatabaseItem* item = Item(tableIndex);
    // The images share one sprite and stand blurOffset apart: with 200 they sit at 0, 200 and 400
    // inside the moving holder.
    for (size_t j = 0; j < blurImages.size(); ++j) {
        core::ui::Image* img = blurImages[j];
        if (!img) continue;
        if (item) img->sprite = core::ui::build::sprite(item->GetUiLargeSprite(), kIconSize);
        img->gameObject().setLocalPosition({0, blurOffset * static_cast<float>(j)});
        img->color = core::Color(1, 1, 1, blurAlpha);
    }
}

void PowerupSelected::PickPowerup() {
    // The draw happens when the reel stops, not on the press; until the first one pickedPowerup is
    // -1.
    pickedPowerup = GameVars_Bingo::PickPowerupFromSelection(powerupSelection);
}

void PowerupSelected::SetPowerup(int32_t tableIndex) {
    if (blurGO) blurGO->setActive(false);
    if (blankGO) blankGO->setActive(false);
    if (powerupGO) {
        powerupGO->setActive(true);
        // The reel thumps to a stop.
        powerupGO->setLocalScale(1.18f);
        core::tweenScale(*powerupGO, {1.f, 1.f}, 0.3f).setEase(core::Ease::OutBack);
    }
    if (const PowerupDatabaseItem* item = Item(tableIndex)) {
        if (iconImage) iconImage->sprite = core::ui::build::sprite(item->GetUiLargeSprite(), kIconSize);
        if (powerupName) powerupName->text = LocalizationDatabase::TranslateString(item->displayName);
    }
    // The spin just shown is already counted, so the price written here is that of the next swap.
    if (numSwapsDone < maxSwaps) {
        if (buyInfoText) buyInfoText->text = T("loctxt_tap_to_swap");
        if (powerupPriceText) powerupPriceText->text = std::to_string(GetCurrentCost());
    } else {
        if (buyInfoText) buyInfoText->text = T("loctxt_no_swaps_remaining");
        if (powerupPriceText) powerupPriceText->text.clear();
    }
}

void PowerupSelected::SetBuyButton(bool active) {
    if (buyGO) buyGO->setActive(active);
    // This overrides the argument: a closed or used-up slot hides the buy panel even when called
    // with true.
    if (unavailable_ || numSwapsDone >= maxSwaps) {
        if (button) button->interactable = false;
        if (notEnoughCashGO) notEnoughCashGO->setActive(false);
        if (buyGO) buyGO->setActive(false);
        return;
    }
    if (notEnoughCashGO) notEnoughCashGO->setActive(false);
    if (button) button->interactable = true;
    if (GameVars::GetCash() < GetCurrentCost()) {
        if (notEnoughCashGO) notEnoughCashGO->setActive(true);
        if (button) button->interactable = false;
    }
}

void PowerupSelected::UpdateBuyButton() {
    // Runs on each update because cash can change elsewhere, for instance through another slot. A
    // hidden panel is skipped, so a running spin does not bring it back.
    if (buyGO && buyGO->activeSelf()) SetBuyButton(true);
}

void PowerupSelected::SetUnavailable() {
    unavailable_ = true;
    state = State::Initial;
    pickedPowerup = -1;
    SetBlank();
    SetBuyButton(false);
    // Has to follow SetBlank, which writes the tap prompt into the same text.
    if (buyInfoText) buyInfoText->text = T("loctxt_powerups_unavailable");
    for (core::ui::Image* m : remainingImages)
        if (m) m->gameObject().setActive(false);
    // A closed slot looks closed.
    if (button)
        if (auto* window = button->gameObject().getComponent<core::ui::Image>()) window->color = core::Color(0.7f, 0.7f, 0.8f, 0.6f);
    if (blankGO)
        if (auto* blank = blankGO->getComponent<core::ui::Image>()) blank->color = core::Color(1, 1, 1, 0.45f);
}

void PowerupSelected::update(float dt) {
    UpdateBuyButton();
    if (state != State::Picking) return;
    // Wraps within one picture spacing: with blurOffset 200, a scroll of 140 plus 140 becomes 80.
    // The fallback of 1 keeps fmod from dividing by zero.
    reelScroll_ = std::fmod(reelScroll_ + kReelSpeed * dt, blurOffset > 0 ? blurOffset : 1.f);
    // These pictures are just for show and have no bearing on what PickPowerup draws.
    SetBlurSprite(ZvRandom::RandBetweenInt(0, UI_Powerups::kReelEntries - 1));
    timer -= dt;
    if (timer <= 0) {
        timer = 0;
        PickPowerup();
        SetPowerup(pickedPowerup);
        state = State::Selected;
        SetBuyButton(true);
    }
}
