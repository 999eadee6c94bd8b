#pragma once
// UI_TreasuresOverlay: the six treasure chests that keys open. Each tap with
// a key opens one chest and pays its prize; the six chests hold the first
// six prizes of the prize table in a fresh random order every time the
// overlay opens or starts over. When all six are open and keys remain, the
// chests close and reshuffle two seconds later. The overlay closes only once
// every key is spent; closing it clears UI_LevelOver::nextState.
//
// The overlay lives inside the scene that opens it (the results screen, the
// level map, the developer chest screen): Build adds its root, hidden, and
// InitFromController brings it up. A prize table of fewer than six prizes
// is refused when the overlay opens: the chests stay shut, no key is spent,
// and the close button shows so the player is never stuck.
//
// Ownership: a component of the overlay's root "UI_TreasuresOverlay"; the
// chests, labels and buttons are parts of its tree.
#include <functional>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Task.h"
#include "progress/TreasureRewardItem.h"
#include "screens/OverlayTexts.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui
class AudioPlayerGroup;
class UI_Treasures_ChestItem;

class UI_TreasuresOverlay : public UI_Screen_Base {
public:
    static constexpr const char* kRootName = "UI_TreasuresOverlay";
    static constexpr int kNumChests = 6;
    static constexpr int kShuffleSwaps = 500;
    static constexpr float kResetDelay = 2.f;  // seconds, scaled time
    static constexpr const char* kKeysRemainingKey = "loctxt_keys_remaining";

    AudioPlayerGroup* audioGroup = nullptr;
    std::vector<UI_Treasures_ChestItem*> chestItems;  // screen order
    core::ui::Text* keysLeftText = nullptr;
    core::ui::Button* closeButton = nullptr;
    int numChestsOpen = 0;
    std::vector<int> treasureIndexList;  // per chest: index into the prize table
    // Called after the overlay closed (the level map uses it; may be empty).
    std::function<void()> onClosed;

    // Adds the overlay, hidden, to `scene` with its chests and controls.
    static UI_TreasuresOverlay& Build(core::Scene& scene);
    // The overlay of the loaded scenes, looked up afresh when the cached one
    // went with its scene; nullptr when no scene holds one.
    static UI_TreasuresOverlay* Inst();

    // Shows the overlay and starts it over: chests closed, a new order.
    void InitFromController();
    void ButtonPressed(core::GameObject* go);
    void CloseButtonPressed();
    void UpdateCloseButton();
    // "1 key left" / "N keys left" in the current language.
    static std::string KeysText(int numKeys);
    // False when the prize table could not fill the chests at this opening.
    bool chestsReady() const { return chestsReady_; }

    void onDestroy() override;
    void update(float dt) override;

private:
    // Hides the overlay and wires its buttons, once.
    void Setup();
    core::Task ResetAfterABitCR();
    // Checks the prize table; logs why it cannot be used.
    static bool PrizeTableUsable(const std::vector<TreasureRewardItem>& prizes);
    bool chestsReady_ = false;
    bool resetPending_ = false;
    bool wired_ = false;
    OverlayTexts texts_;
    static inline UI_TreasuresOverlay* instance_ = nullptr;
};
