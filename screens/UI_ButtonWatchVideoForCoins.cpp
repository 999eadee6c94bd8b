/*
 * Offers coins for a video and resets itself after paying. SuccessOrFailCallback adds the coins
 * and starts a countdown, which update runs down to Restart; a failure removes the button's object
 * instead.
 */
#include "screens/UI_ButtonWatchVideoForCoins.h"

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "ui/UIHelper.h"

int UI_ButtonWatchVideoForCoins::GetCashForVideo() { return GlobalDatabase::GetAsset().bingoGlobalDatabase.CoinsForVideo; }

void UI_ButtonWatchVideoForCoins::start() {
    UIHelper::AddButton(button, [this](core::GameObject*) { ButtonPressed(); });
    Restart();
}

void UI_ButtonWatchVideoForCoins::Restart() {
    // A negative value means no countdown is running, and update then returns at once.
    restartIn_ = -1;
    if (button) button->interactable = true;
    if (watchVideoText) watchVideoText->text = "WATCH ADVERT FOR " + std::to_string(GetCashForVideo());
}

void UI_ButtonWatchVideoForCoins::SuccessOrFailCallback(bool success, const std::string&) {
    if (!success) {
        gameObject().destroy();
        return;
    }
    // The amount is read once, so the coins added and the text agree.
    const int coins = GetCashForVideo();
    GameVars::AddCash(coins);
    if (watchVideoText) watchVideoText->text = std::to_string(coins) + " Coins Awarded";
    restartIn_ = kRestartSeconds;
}

void UI_ButtonWatchVideoForCoins::update(float dt) {
    if (restartIn_ < 0) return;
    restartIn_ -= dt;
    if (restartIn_ <= 0) Restart();
}
