/*
 * Shows the ribbon when the stored last level is below the highest unlocked one, for example 4
 * against 5.
 */
#include "screens/UI_NewLevelUnlockedOverlay.h"

#include "audio_anim/AudioPlayer.h"
#include "core/GameObject.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "ui/UI_Animator.h"

// Read before start moves the ribbon, so HideCR has a place to return it to.
void UI_NewLevelUnlockedOverlay::awake() { initialPos = gameObject().localPosition(); }

void UI_NewLevelUnlockedOverlay::start() {
    GameVars_Bingo& b = GameVars::bingo;
    const int32_t highest = b.GetHighestUnlockedLevel();
    if (b.GetLastHighestLevelUnlocked() >= highest) return;
    b.SetLastHighestLevelUnlocked(highest);
    // Saved before the ribbon shows, so leaving early does not bring it back.
    SaveData::LocalSaveAll();
    shown = true;
    gameObject().setLocalPosition({0, 0});
    if (sequencer) sequencer->StartRealTime();
    startTask(HideCR());
}

core::Task UI_NewLevelUnlockedOverlay::HideCR() {
    co_await core::waitSeconds(kShowSeconds);
    gameObject().setLocalPosition(initialPos);
}

void UI_NewLevelUnlockedOverlay::SEQ_PlaySound1() {
    if (unlockedSound) unlockedSound->Play();
}
