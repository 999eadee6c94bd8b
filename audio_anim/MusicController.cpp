/*
 * Registers one controller in a static pointer and drives two borrowed players, one for the
 * current track and one for button clicks. Inst() fills the pointer on demand, awake() uses it to
 * detect a duplicate, and both onDestroy() and the destructor clear it.
 */
#include "audio_anim/MusicController.h"

#include "audio_anim/AudioPlayer.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/audio/AudioSource.h"
#include "core/ui/Selectable.h"

MusicController::~MusicController() {
    // Compared with this, so that a duplicate going away leaves the registered controller in
    // place.
    if (instance == this) instance = nullptr;
}

MusicController* MusicController::Inst() {
    if (!instance && core::hasEngine()) instance = core::engine().scenes().findComponent<MusicController>();
    return instance;
}

void MusicController::awake() {
    if (Inst() != this) {
        gameObject().destroy();
        return;
    }
}

void MusicController::start() { gameObject().dontDestroyOnLoad(); }

void MusicController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void MusicController::PlayMusic(const core::audio::AudioClip& clip, float volume) {
    if (!audioPlayer) return;
    // Only a track that is still sounding goes on; after StopMusic the same
    // clip starts again rather than leaving the screen silent.
    const core::audio::AudioSource* src = audioPlayer->Source();
    if (audioPlayer->playedClip == clip && src && src->isPlaying()) return;
    audioPlayer->StopSound();
    // Cleared before adding, so the player holds just the new track and the test above compares
    // against a single clip.
    audioPlayer->ClearAudioClips();
    audioPlayer->AddAudioClip(clip);
    audioPlayer->volume = volume;
    audioPlayer->Play();
}

void MusicController::StopMusic() {
    if (audioPlayer) audioPlayer->StopSound();
}

void MusicController::PlayButtonClick(const core::ui::Selectable* button) {
    MusicController* mc = Inst();
    if (!mc || !button || !button->isInteractable() || !mc->ui_buttonPressPlayer) return;
    mc->ui_buttonPressPlayer->Play();
}
