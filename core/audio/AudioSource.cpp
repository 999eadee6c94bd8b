/*
 * Runs a small state machine, Stopped, Delayed or Playing, whose clock advance() moves once a
 * frame, and keeps a mixer channel in line with it. The clock decides when a play ends; the
 * channel only makes it audible, so a play without one runs on silently. Starts and stops go
 * through startChannel and releaseChannel, while syncChannel pushes pause state and levels to a
 * channel already held.
 */
#include "core/audio/AudioSource.h"

#include <cmath>

#include "core/Time.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioMixer.h"
#include "core/audio/AudioSystem.h"

namespace core::audio {

namespace {
bool timeStoppedNow() { return core::time().timeScale == 0; }
}  // namespace

// The system is looked up only here, so a source built while none is running stays unregistered
// even if one starts later.
AudioSource::AudioSource() : system_(AudioSystem::instance()) {
    if (system_) system_->addSource(this);
}

AudioSource::~AudioSource() {
    releaseChannel(true);
    if (system_) system_->removeSource(this);
}

float AudioSource::outputGain() const {
    const float v = std::isfinite(volume) ? std::min(std::max(volume, 0.f), 1.f) : 0.f;
    return v * AudioMixer::gainOf(outputAudioMixerGroup);
}

void AudioSource::play() {
    releaseChannel(true);
    paused_ = false;
    position_ = 0;
    delay_ = 0;
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    // Rounding to the resampled step keeps the clock in line with the samples heard: pitch 1.234
    // becomes step 123, so the clock runs at 1.23.
    playPitch_ = clip.isStreamed() ? 1.f : pitchOfStep(pitchStep(pitch));
    playLoop_ = loop;
    if (clip.pending()) {
        // Still decoding: the play starts the frame its samples arrive.
        delay_ = 0;
        state_ = State::Delayed;
        return;
    }
    state_ = State::Playing;
    startChannel();
    syncChannel(timeStoppedNow());
}

void AudioSource::playDelayed(float seconds) {
    // Zero, negative and NaN delays all start at once.
    if (!(seconds > 0)) {
        play();
        return;
    }
    releaseChannel(true);
    paused_ = false;
    position_ = 0;
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    playPitch_ = clip.isStreamed() ? 1.f : pitchOfStep(pitchStep(pitch));
    playLoop_ = loop;
    // A clip still decoding needs no check here, since advance() tests pending() once the delay
    // has run out.
    delay_ = seconds;
    state_ = State::Delayed;
}

void AudioSource::stop() {
    releaseChannel(true);
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0;
}

void AudioSource::pause() {
    // Without this, a stopped source would keep a paused flag.
    if (state_ == State::Stopped) return;
    paused_ = true;
    syncChannel(timeStoppedNow());
}

void AudioSource::unPause() {
    paused_ = false;
    syncChannel(timeStoppedNow());
}

void AudioSource::advance(float dt, bool timeStopped) {
    if (state_ == State::Stopped) return;
    const bool frozen = paused_ || (pauseWithTimeScale && timeStopped);
    // This comes before the frozen return because it is what pauses the channel and keeps a paused
    // one's levels current.
    syncChannel(timeStopped);
    if (frozen) return;
    if (state_ == State::Delayed) {
        delay_ -= dt;
        if (delay_ > 0 || clip.pending()) return;
        if (!clip) {  // the decode failed
            stop();
            return;
        }
        state_ = State::Playing;
        startChannel();
        syncChannel(timeStopped);
        // The starting frame adds nothing to position_, so the clock begins at 0 together with the
        // sound.
        return;
    }
    const float length = clip.length();
    position_ += dt * playPitch_;
    if (length <= 0) {
        stop();
    } else if (position_ >= length) {
        if (playLoop_) {
            // The overshoot is kept: at length 2, position 2.03 becomes 0.03. fmod also copes with
            // a frame longer than several loops.
            position_ = std::fmod(position_, length);
        } else {
            // The channel ends on its own; cutting it here would clip the
            // last samples whenever the device runs a little behind.
            releaseChannel(false);
            state_ = State::Stopped;
            position_ = 0;
        }
    }
}

void AudioSource::startChannel() {
    if (!system_ || !system_->isOpen()) return;
    if (clip.isStreamed()) {
        channel_ = system_->startStream(this, clip.music(), playLoop_, outputGain());
        channelPaused_ = false;
        return;
    }
    // playPitch_ is already rounded, so this yields the same step again and later changes of pitch
    // have no effect on this play.
    Mix_Chunk* chunk = clip.chunkForPitchStep(pitchStep(playPitch_));
    if (!chunk) return;
    channel_ = system_->startChannel(this, chunk, playLoop_, outputGain(), panStereo);
    channelPaused_ = false;
}

void AudioSource::releaseChannel(bool halt) {
    if (channel_ >= 0 && system_)
        system_->releaseChannel(channel_, this, halt);
    channel_ = -1;
    channelPaused_ = false;
}

void AudioSource::syncChannel(bool timeStopped) {
    if (channel_ < 0 || !system_) return;
    // A channel that has passed to another owner must be dropped before the calls below, or they
    // would change that owner's sound.
    if (!system_->ownsChannel(channel_, this)) {
        channel_ = -1;
        return;
    }
    const bool wantPaused = paused_ || (pauseWithTimeScale && timeStopped);
    if (wantPaused != channelPaused_) {
        system_->setChannelPaused(channel_, wantPaused);
        channelPaused_ = wantPaused;
    }
    system_->setChannelLevels(channel_, outputGain(), panStereo);
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace core::audio
