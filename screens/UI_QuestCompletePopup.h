#pragma once
// UI_QuestCompletePopup: the "Quest complete!" announcement the map plays
// every time it opens on a quest whose 80 levels are all complete: after a
// short wait it shows its inner panel with its animation, holds it, and
// hides it again.
//
// Ownership: a component on the popup's object in the map scene; innerGO
// and the sequencer are parts of its subtree. Its task stops with it.
#include "core/Component.h"
#include "core/Task.h"

class UI_Animator_Sequencer;

class UI_QuestCompletePopup : public core::Component {
public:
    UI_Animator_Sequencer* sequencer = nullptr;
    core::GameObject* innerGO = nullptr;
    float timeToWaitBeforePopup = 0.8f;
    float timeToWaitWhenPoppedUp = 3.5f;
    int timesPoppedUp = 0;

    void InitFromController();
    void PopupFromController();
    core::Task PopupCR();
};
