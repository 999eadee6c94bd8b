#pragma once
// MusicController: the one music player of the process, which also plays
// the click of every button. It comes with the first scene that carries it
// and survives every scene change after; a copy that comes with a later
// scene destroys itself on creation, so there is never a second track.
//
// Ownership: its object moves to the persistent scene before its first
// frame; the players are children or siblings it borrows. `instance` is
// cleared when the registered controller goes away.
#include "core/Component.h"
#include "core/audio/AudioClip.h"

class AudioPlayer;
namespace core::audio {
class AudioMixer;
}
namespace core::ui {
class Selectable;
}

class MusicController : public core::Component {
public:
    AudioPlayer* audioPlayer = nullptr;
    core::audio::AudioMixer* mainMixer = nullptr;  // kept for the content; not read
    AudioPlayer* ui_buttonPressPlayer = nullptr;
    static inline MusicController* instance = nullptr;

    ~MusicController() override;

    // The registered controller; without one, the first found in the loaded
    // scenes is registered. nullptr when there is none.
    static MusicController* Inst();

    // Switches the music to `clip` at base volume `volume`. The same clip
    // while it plays goes on unchanged, whatever the volume.
    void PlayMusic(const core::audio::AudioClip& clip, float volume);
    void StopMusic();
    // The click of a pressed button: only with a controller present and the
    // button interactable.
    static void PlayButtonClick(const core::ui::Selectable* button);

    void awake() override;
    void start() override;
    void onDestroy() override;
};
