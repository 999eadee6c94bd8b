#pragma once
// PowerupSelected: one slot of the powerup screen. A paid tap spins it like
// a slot-machine reel for `blurTime` seconds; it stops on a powerup drawn
// from the screen's weighted pool. Each further spin costs the next price of
// the quest path's cost list, up to `maxSwaps` spins.
//
// States: Initial (never spun) -> Picking (spinning) -> Selected, and back to
// Picking on each paid swap; never back to Initial.
//
// Ownership: a component of the slot's object in the powerup screen; the
// pointers are parts of its own tree, `controller` is the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"

class UI_Powerups;
namespace core {
class GameObject;
}
namespace core::ui {
class Button;
class Image;
class Text;
}  // namespace core::ui

class PowerupSelected : public core::Component {
public:
    enum class State { Initial = 0, Picking = 1, Selected = 2 };

    core::ui::Button* button = nullptr;        // made pressable or not
    core::ui::Button* buttonSelect = nullptr;  // spins the slot ("PowerupSlot_N")
    core::GameObject* blankGO = nullptr;
    core::GameObject* powerupGO = nullptr;
    core::GameObject* blurGO = nullptr;
    core::GameObject* blurInnerGO = nullptr;
    std::vector<core::ui::Image*> blurImages;
    float blurHolderOffset = 0;
    float blurOffset = 150;
    float blurAlpha = 0.55f;
    float blurTime = 1.2f;
    core::GameObject* buyGO = nullptr;
    core::GameObject* notEnoughCashGO = nullptr;
    core::ui::Image* iconImage = nullptr;
    core::ui::Text* powerupName = nullptr;
    core::ui::Text* buyInfoText = nullptr;
    core::ui::Text* powerupPriceText = nullptr;
    std::vector<core::ui::Image*> remainingImages;

    State state = State::Initial;
    int32_t numSwapsDone = 0;
    int32_t maxSwaps = 3;
    int32_t index = 0;
    float timer = 0;
    int32_t pickedPowerup = -1;
    std::vector<int32_t> powerupSelection;
    UI_Powerups* controller = nullptr;

    void InitFromController(int32_t slotIndex, UI_Powerups& screen, const std::vector<int32_t>& pool);
    // Price of the next spin; 0 once no price is left.
    int32_t GetCurrentCost() const;
    void SelectPressed();
    void SetBlank();
    void SetPowerup(int32_t tableIndex);
    void SetBlurSprite(int32_t tableIndex);
    void PickPowerup();
    void SetBuyButton(bool active);
    void UpdateBuyButton();
    void UpdateRemainingSwaps();
    // The slot cannot be used this round (bad powerup table): shown closed.
    void SetUnavailable();

    void update(float dt) override;

private:
    bool unavailable_ = false;
    float reelScroll_ = 0;
};
