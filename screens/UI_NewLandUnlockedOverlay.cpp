/*
 * Shows the ribbon at the origin when the unlock flag is set, then moves it to kAwayX after the
 * wait.
 */
#include "screens/UI_NewLandUnlockedOverlay.h"

#include "audio_anim/AudioPlayer.h"
#include "core/GameObject.h"
#include "round/LevelCompleteStats.h"
#include "ui/UI_Animator.h"

void UI_NewLandUnlockedOverlay::start() {
    if (!LevelCompleteStats::unlockedNewLand) return;
    // The flag is static and outlives this component; clearing it keeps the next visit from
    // repeating the ribbon.
    LevelCompleteStats::unlockedNewLand = false;
    shown = true;
    gameObject().setLocalPosition({0, 0});
    if (sequencer) sequencer->StartRealTime();
    startTask(HideCR());
}

core::Task UI_NewLandUnlockedOverlay::HideCR() {
    co_await core::waitSeconds(kShowSeconds);
    gameObject().setLocalPosition({kAwayX, 0});
}

void UI_NewLandUnlockedOverlay::SEQ_PlaySound1() {
    if (unlockedSound) unlockedSound->Play();
}
