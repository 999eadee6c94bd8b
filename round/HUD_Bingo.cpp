/*
 * Runs the call-speed panel as one timed task, which StartCallSpeedPanel can restart.
 */
#include "round/HUD_Bingo.h"

#include "core/GameObject.h"
#include "progress/GameVars.h"
#include "ui/UI_Animator.h"

void HUD_Bingo::StartCallSpeedPanel() {
    // Two runs at once would switch the same panel on and off against each other.
    if (task_) stopTask(task_);
    task_ = startTask(UpdateCallSpeedCR());
}

core::Task HUD_Bingo::UpdateCallSpeedCR() {
    // A stopped run may have left the panel showing. From here it appears at 2 seconds, starts
    // leaving at 8 and is off at 9.
    if (callSpeedGO) callSpeedGO->setActive(false);
    co_await core::waitSeconds(2.f);
    if (showCallSpeed) showCallSpeed(GameVars::bingo.saveState.currentCallSpeedIndex);
    if (callSpeedGO) callSpeedGO->setActive(true);
    if (animator_On) animator_On->InitFromController(true);
    co_await core::waitSeconds(1.f);
    if (animator_On) animator_On->Stop(false);
    co_await core::waitSeconds(5.f);
    if (animator_Off) animator_Off->InitFromController(true);
    co_await core::waitSeconds(1.f);
    if (animator_Off) animator_Off->Stop(false);
    if (callSpeedGO) callSpeedGO->setActive(false);
}
