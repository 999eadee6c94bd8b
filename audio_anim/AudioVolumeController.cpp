#include "audio_anim/AudioVolumeController.h"

#include "core/GameObject.h"
#include "core/audio/AudioMixer.h"
#include "core/audio/AudioSystem.h"
#include "progress/GameVars.h"

void AudioVolumeController::ConnectMixer() {
    // Looked up on each call: the audio system of a later engine takes over.
    GameVars::mixerVolumeHook = [](const char* param, float dB) {
        if (core::audio::AudioMixer* m = core::audio::findMixer()) m->setFloat(param, dB);
    };
}

void AudioVolumeController::awake() { ConnectMixer(); }

void AudioVolumeController::start() { gameObject().dontDestroyOnLoad(); }

void AudioVolumeController::update(float) { GameVars::SetMixerVolumes(); }
