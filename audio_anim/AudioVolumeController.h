#pragma once
// AudioVolumeController: pushes the player's three saved volumes into the
// sound mixer every frame, as decibels on "Volume_VO", "Volume_SFX" and
// "Volume_Music". It survives every scene change once created.
//
// ConnectMixer() points the game variables' mixer hook at the running audio
// system's mixer; start-up calls it before the saved volumes are first
// applied, and every controller calls it on creation.
#include "core/Component.h"

class AudioVolumeController : public core::Component {
public:
    static void ConnectMixer();

    void awake() override;
    void start() override;
    void update(float dt) override;
};
