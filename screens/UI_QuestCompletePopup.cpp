/*
 * Plays a timed announcement: InitFromController activates the object with its panel hidden, then
 * PopupFromController starts a task that waits, shows the panel, starts the sequencer if there is
 * one, waits again and hides the panel.
 */
#include "screens/UI_QuestCompletePopup.h"

#include "core/GameObject.h"
#include "ui/UI_Animator.h"

void UI_QuestCompletePopup::InitFromController() {
    gameObject().setActive(true);
    if (innerGO) innerGO->setActive(false);
    gameObject().setLocalPosition({0, 0});
}

void UI_QuestCompletePopup::PopupFromController() { startTask(PopupCR()); }

core::Task UI_QuestCompletePopup::PopupCR() {
    co_await core::waitSeconds(timeToWaitBeforePopup);
    if (innerGO) innerGO->setActive(true);
    ++timesPoppedUp;
    if (sequencer) sequencer->StartRealTime();
    co_await core::waitSeconds(timeToWaitWhenPoppedUp);
    if (innerGO) innerGO->setActive(false);
}
