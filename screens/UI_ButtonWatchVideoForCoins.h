#pragma once
// UI_ButtonWatchVideoForCoins: an offer of coins for watching a rewarded
// video. No video service is attached, so a press sends no request; the
// service would answer through SuccessOrFailCallback: success pays
// CoinsForVideo and offers again 2 seconds later, failure removes the offer.
//
// Ownership: a component of the offer's button object.
#include <string>

#include "core/Component.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class UI_ButtonWatchVideoForCoins : public core::Component {
public:
    static constexpr float kRestartSeconds = 2.f;

    core::ui::Button* button = nullptr;
    core::ui::Text* watchVideoText = nullptr;

    static int GetCashForVideo();
    void Restart();
    void ButtonPressed() {}
    void SuccessOrFailCallback(bool success, const std::string& info);

    void start() override;
    void update(float dt) override;

private:
    float restartIn_ = -1;
};
