#pragma once
// UI_NewLandUnlockedOverlay: the "New land unlocked!" ribbon of the land
// selection. When the round just played opened the next land, it clears
// that news, drops in for three seconds with its sound and slides away.
//
// Ownership: a component on the ribbon's object in the land selection
// scene; the sequencer and the sound player are parts of its subtree.
#include "core/Component.h"
#include "core/Task.h"

class AudioPlayer;
class UI_Animator_Sequencer;

class UI_NewLandUnlockedOverlay : public core::Component {
public:
    static constexpr float kShowSeconds = 3.f;
    static constexpr float kAwayX = -1000.f;

    UI_Animator_Sequencer* sequencer = nullptr;
    AudioPlayer* unlockedSound = nullptr;
    bool shown = false;

    void start() override;
    void SEQ_PlaySound1();

private:
    core::Task HideCR();
};
