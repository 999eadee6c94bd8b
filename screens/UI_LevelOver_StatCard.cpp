#include "screens/UI_LevelOver_StatCard.h"

#include <string>

#include "audio_anim/AudioPlayerGroup.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "ui/UI_Animator.h"
#include "ui/UI_TextCountup.h"

void UI_LevelOver_StatCard::InitFromController(int32_t i, int32_t t, int32_t amt) {
    index = i;
    type = t;
    amount = amt;
    appeared_ = false;
    if (t >= 0 && t < TypeCount) {
        if (iconImage && iconSprites[static_cast<size_t>(t)]) iconImage->sprite = iconSprites[static_cast<size_t>(t)];
        if (tileImage && tileSprites[static_cast<size_t>(t)]) tileImage->sprite = tileSprites[static_cast<size_t>(t)];
        // Translated here: a card of a hidden row misses the scene's first translation pass.
        if (captionText && captionKeys[static_cast<size_t>(t)])
            captionText->text = LocalizationDatabase::TranslateString(captionKeys[static_cast<size_t>(t)]);
    }
    // Without a count-up the card shows its amount from the start; with one
    // the label stays blank until the card pops in and the roll begins.
    if (amountText) amountText->text = amountCountup ? "" : std::to_string(amt);
    if (animator) animator->InitFromController(AppearTime());
    startTask(cardsCR(AppearTime()));
}

core::Task UI_LevelOver_StatCard::cardsCR(float t) {
    co_await core::waitSeconds(t);
    appeared_ = true;
    if (audioGroup) audioGroup->Play("ItemAppear");
    if (amountCountup) amountCountup->Init(0, amount);
}
