/*
 * Switches one chest between closed, open with a prize and open but empty, and pays the prize on
 * opening. SetOpen does the work: it swaps the pictures, rolls the amount, credits GameVars and
 * starts the matching animation state. The caller takes the key and saves. Opening plays one sound
 * at once and a second, chosen by prize type, after a delay.
 */
#include "screens/UI_Treasures_ChestItem.h"

#include <array>

#include "audio_anim/AnimController.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/anim/Animation.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "util/ZvRandom.h"

namespace {
// Collect sounds by TreasureReward value; an empty chest collects nothing.
constexpr std::array<const char*, 4> kCollectSounds{"", "CollectTreasure", "CollectCoin", "CollectJigsaw"};
}  // namespace

std::string UI_Treasures_ChestItem::CollectSoundName(TreasureReward type) {
    const auto i = static_cast<size_t>(type);
    // A value outside the table gives an empty name, which Play ignores.
    return i < kCollectSounds.size() ? kCollectSounds[i] : "";
}

void UI_Treasures_ChestItem::Play(const std::string& sound) {
    if (audioGroup && !sound.empty()) audioGroup->Play(sound);
}

core::Task UI_Treasures_ChestItem::PlaySoundCR(TreasureReward type) {
    co_await core::waitSeconds(kCollectSoundDelay);
    Play(CollectSoundName(type));
}

void UI_Treasures_ChestItem::SetOpen(bool open, const TreasureRewardItem* rewardItem) {
    isOpen = open;
    auto show = [](core::GameObject* go, bool on) {
        if (go) go->setActive(on);
    };
    // Closing pays nothing and plays no sound, so it can be repeated freely to reset a chest.
    if (!open) {
        if (animController) animController->SetState(kClosedState);
        else if (openAnim) openAnim->stop();
        show(openEmptyGO, false);
        show(openHasTreasureGO, false);
        show(closedGO, true);
        return;
    }

    // No reward item counts as an empty chest. That case returns below, before rewardItem is read
    // for its amounts.
    const TreasureReward type = rewardItem ? rewardItem->type : TreasureReward::None;
    startTask(PlaySoundCR(type));
    Play(OpenSoundName(index));
    show(closedGO, false);
    if (type == TreasureReward::None) {
        show(openEmptyGO, true);
        if (animController) animController->SetState(kEmptyState);
        return;
    }

    show(openHasTreasureGO, true);
    const int32_t amount = ZvRandom::RandBetweenInt(rewardItem->minValue, rewardItem->maxValue);
    std::string amountText = std::to_string(amount);
    core::ui::Sprite picture;
    // A type without a sprite leaves the picture empty instead of reading past the list.
    if (const auto i = static_cast<size_t>(type); i < rewardSprites.size()) picture = rewardSprites[i];

    auto& saved = GameVars::bingo.saveState;
    switch (type) {
        case TreasureReward::Coins:
            GameVars::AddCash(amount);
            break;
        case TreasureReward::Treasure:
            // A treasure is one treasure whatever amount the table gives it.
            amountText = LocalizationDatabase::TranslateString(kTreasureWordKey, &gameObject());
            ++saved.numTreasureOwned;
            if (treasureSprite) picture = treasureSprite;
            break;
        case TreasureReward::PuzzlePieces:
            saved.numPuzzlePiecesOwned += amount;
            break;
        case TreasureReward::None:
            break;
    }
    if (treasureAmountText) treasureAmountText->text = amountText;
    if (treasureIconImage) treasureIconImage->sprite = picture;
    // Started after the text and picture are set, so the animation reveals this prize and not the
    // previous one.
    if (animController) animController->SetState(kOpenState);
    else if (openAnim) openAnim->play(kOpenClip);
}
