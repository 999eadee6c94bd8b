#pragma once
// AudioSource: a component that plays one clip at a time on a mixer channel,
// with volume, stereo pan and pitch, routed to a mixer group. Sounds are 2D
// (no distance attenuation).
//
// The source keeps its own play clock in frame time, so isPlaying() and
// time() follow the game's clock on every machine, with or without a sound
// device. The audio system applies volume x group gain and pan to the
// channel every frame; pitch and loop are taken when a play starts.
// Sources keep playing while the time scale is 0 unless pauseWithTimeScale
// is set (the round's sounds stop with the pause, the menu's do not).
// A clip still decoding in the background makes a play wait (isDelayed())
// until its samples arrive; a streamed clip plays on the music stream.
//
// Ownership: a component of its object; the mixer group is borrowed from the
// audio system's mixer, which outlives every scene. Disabling or destroying
// the source stops its sound.
#include "core/Component.h"
#include "core/audio/AudioClip.h"

namespace core::audio {

class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;      // 0...1
    float pitch = 1;       // 0.1...4, taken at play
    float panStereo = 0;   // -1 left ... 1 right
    bool loop = false;     // taken at play
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    bool pauseWithTimeScale = false;

    AudioSource();
    ~AudioSource() override;

    // Starts `clip` from its beginning (a sound already playing is cut).
    // Without a clip it only stops.
    void play();
    // Starts after `seconds` of play-clock time; isPlaying() is true meanwhile.
    void playDelayed(float seconds);
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const { return state_ != State::Stopped && !paused_; }
    bool isPaused() const { return paused_; }
    bool isDelayed() const { return state_ == State::Delayed; }
    // Seconds into the clip (clip time: at pitch 2 it runs twice as fast).
    float time() const { return position_; }
    // The pitch of the play in progress, after rounding to a resampled step.
    float playingPitch() const { return playPitch_; }
    // The mixer channel, -1 when nothing sounds (stopped, delayed, no device);
    // AudioSystem::kStreamChannel for a streamed clip.
    int channel() const { return channel_; }
    // Linear level sent to the channel: volume x the group's gain.
    float outputGain() const;

    // Audio system: one frame of `dt` unscaled seconds; `timeStopped` when the
    // time scale is 0.
    void advance(float dt, bool timeStopped);
    // Audio system: the device was closed or reopened; channels are gone.
    void forgetChannel() { channel_ = -1; channelPaused_ = false; }
    // Audio system: it is shutting down before this source.
    void detachSystem() { forgetChannel(); system_ = nullptr; }

    void onDisable() override;
    void onDestroy() override;

private:
    enum class State { Stopped, Delayed, Playing };
    void startChannel();
    void releaseChannel(bool halt);
    void syncChannel(bool timeStopped);

    AudioSystem* system_ = nullptr;
    State state_ = State::Stopped;
    bool paused_ = false;
    bool channelPaused_ = false;
    bool playLoop_ = false;
    float delay_ = 0;
    float position_ = 0;
    float playPitch_ = 1;
    int channel_ = -1;
};

}  // namespace core::audio
