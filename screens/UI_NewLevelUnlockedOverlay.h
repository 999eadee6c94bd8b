#pragma once
// UI_NewLevelUnlockedOverlay: the "New level unlocked!" ribbon of the map.
// When the map opens with a higher open level than the player last saw, it
// remembers the new one (and saves), drops in over the map for three
// seconds with its sound, and goes back where it waits out of view.
//
// Ownership: a component on the ribbon's object in the map scene; the
// sequencer and the sound player are parts of its subtree.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Task.h"

class AudioPlayer;
class UI_Animator_Sequencer;

class UI_NewLevelUnlockedOverlay : public core::Component {
public:
    static constexpr float kShowSeconds = 3.f;

    UI_Animator_Sequencer* sequencer = nullptr;
    AudioPlayer* unlockedSound = nullptr;
    core::Vec2 initialPos;
    bool shown = false;  // shown by this map visit

    void awake() override;
    void start() override;
    void SEQ_PlaySound1();

private:
    core::Task HideCR();
};
