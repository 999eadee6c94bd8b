/*
 * Ties the volume sliders to the saved record. At start the sliders take the saved values and get
 * their listeners; a change then writes the record, updates the mixer and redraws the percents.
 * Each frame update compares the held state with that of the frame before to find a release, which
 * plays a sample. The record reaches storage in onDestroy or ControlPressed, not on each slider
 * step.
 */
#include "screens/UI_ControlsSelectHolder.h"

#include "audio_anim/AudioPlayer.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "core/audio/AudioClip.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/UI_Options.h"

void UI_ControlsSelectHolder::DoInit() {
    const SaveState_GameVars& s = GameVars::bingo.saveState;
    // The saved values go in without notice and before the listeners are added, so opening the
    // screen does not count as a change. Run this once: another call would add the listeners
    // again.
    if (musicSlider) musicSlider->setValueWithoutNotify(s.musicVolume);
    if (sfxSlider) sfxSlider->setValueWithoutNotify(s.sfxVolume);
    if (voSlider) voSlider->setValueWithoutNotify(s.voVolume);
    if (musicSlider) musicSlider->onValueChanged.addListener([this](float v) { musicSliderChanged(v); });
    if (sfxSlider) sfxSlider->onValueChanged.addListener([this](float v) { sfxSliderChanged(v); });
    if (voSlider) voSlider->onValueChanged.addListener([this](float v) { voSliderChanged(v); });
    ShowPercents();
}

void UI_ControlsSelectHolder::musicSliderChanged(float value) {
    GameVars::bingo.saveState.musicVolume = value;
    GameVars::SetMixerVolumes();
    ShowPercents();
}

void UI_ControlsSelectHolder::sfxSliderChanged(float value) {
    GameVars::bingo.saveState.sfxVolume = value;
    GameVars::SetMixerVolumes();
    ShowPercents();
}

void UI_ControlsSelectHolder::voSliderChanged(float value) {
    GameVars::bingo.saveState.voVolume = value;
    GameVars::SetMixerVolumes();
    ShowPercents();
}

void UI_ControlsSelectHolder::ShowPercents() {
    const SaveState_GameVars& s = GameVars::bingo.saveState;
    if (musicPercent) musicPercent->text = UI_Options::GetPercentText(s.musicVolume, 1);
    if (sfxPercent) sfxPercent->text = UI_Options::GetPercentText(s.sfxVolume, 1);
    if (voPercent) voPercent->text = UI_Options::GetPercentText(s.voVolume, 1);
}

// A press and its release (a tap on the groove, or the end of a drag).
void UI_ControlsSelectHolder::update(float) {
    const bool sfxHeld = sfxSlider && sfxSlider->isPressed();
    const bool voHeld = voSlider && voSlider->isPressed();
    // A release is held last frame and not held now. The stored flags are renewed only after both
    // tests, or the change would never be seen.
    if (sfxHeld_ && !sfxHeld) PlayPreview(false);
    if (voHeld_ && !voHeld) PlayPreview(true);
    sfxHeld_ = sfxHeld;
    voHeld_ = voHeld;
}

// The effects player plays what it already holds; the voice player gets its clip anew each time,
// so it follows the current caller.
void UI_ControlsSelectHolder::PlayPreview(bool voice) {
    if (!previews) return;
    AudioPlayer* p = previews->GetAudioPlayer(voice ? "PreviewVoice" : "PreviewSfx");
    if (!p) return;
    if (voice) {
        // "B 7" in the current caller voice would be two clips; one number
        // call is enough to judge the level.
        const std::string clip = GlobalDatabase::GetAsset().bingoGlobalDatabase.GetCallerSFX().GetNumberAudio(6);
        if (clip.empty()) return;
        // Without this, each preview would add one more clip to the player.
        p->ClearAudioClips();
        p->AddAudioClip(core::audio::AudioClip::loadInBackground(clip));
    }
    p->Play();
}

void UI_ControlsSelectHolder::ControlPressed(core::GameObject*) { SaveData::LocalSaveAll(); }

void UI_ControlsSelectHolder::onDestroy() {
    SaveData::LocalSaveAll();
}
