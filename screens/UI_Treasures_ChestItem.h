#pragma once
// UI_Treasures_ChestItem: one treasure chest of the chest overlay. It shows
// one of three looks (closed, open and empty, open with its prize), pays the
// prize out when it opens and plays the opening sound at once and the
// collect sound a second later.
//
// Ownership: a component of the chest's object ("Chest_1" ...), built by
// UI_TreasuresOverlay::Build. The looks, button, animation, labels and the
// sound group are borrowed parts of the same scene.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/Image.h"
#include "progress/TreasureRewardItem.h"

namespace core {
class Animation;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace core
class AnimController;
class AudioPlayerGroup;

class UI_Treasures_ChestItem : public core::Component {
public:
    // The key of the word shown on a treasure prize in place of an amount.
    static constexpr const char* kTreasureWordKey = "loctxt_treasure";
    // Name of the opening clip on openAnim.
    static constexpr const char* kOpenClip = "ChestOpen";
    // States of the chest's animController: closed (resting, now and then
    // rattling), opening with a prize, opened empty.
    static constexpr const char* kClosedState = "Closed";
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kEmptyState = "Empty";
    // Seconds between the lid opening and the collect sound.
    static constexpr float kCollectSoundDelay = 1.f;

    core::GameObject* closedGO = nullptr;
    core::GameObject* openEmptyGO = nullptr;
    core::GameObject* openHasTreasureGO = nullptr;
    core::ui::Button* openButton = nullptr;
    core::Animation* openAnim = nullptr;
    // Plays openAnim's clips as the chest's states; without it openAnim
    // plays the opening clip alone.
    AnimController* animController = nullptr;
    core::ui::Image* treasureIconImage = nullptr;
    core::ui::Text* treasureAmountText = nullptr;
    // Prize pictures indexed by TreasureReward (None, Treasure, Coins, PuzzlePieces).
    std::vector<core::ui::Sprite> rewardSprites;
    // The picture of a treasure, drawn at the prize's size.
    core::ui::Sprite treasureSprite;
    // The overlay's sounds (may be none: the chest then opens silently).
    AudioPlayerGroup* audioGroup = nullptr;
    int index = 0;
    bool isOpen = false;

    // Closing shows the closed look. Opening plays its sounds and pays out
    // `rewardItem` to the saved record (a missing item opens empty).
    void SetOpen(bool open, const TreasureRewardItem* rewardItem);

    // The sound the prize's kind collects with ("" for an empty chest).
    static std::string CollectSoundName(TreasureReward type);
    // The sound a chest at `chestIndex` (0-based) opens with.
    static std::string OpenSoundName(int chestIndex) { return "OpenChest" + std::to_string(chestIndex + 1); }

private:
    core::Task PlaySoundCR(TreasureReward type);
    void Play(const std::string& sound);
};
