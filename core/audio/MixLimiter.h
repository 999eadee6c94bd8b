#pragma once
// MixLimiter: the last stage of the game's sound, which keeps the final mix
// under a fixed ceiling however many sounds pile up (a bingo shout over a
// fanfare, a powerup and the music).
//
// SDL_mixer sums its channels in 16 bits and clips the sum, so the sources
// are mixed with headroom (kHeadroom, -6 dB) and the limiter takes the
// headroom back out: below the ceiling the output is the plain sum at its
// full level, sample for sample, and the balance between the caller, the
// effects and the music is untouched. Only a peak that would pass the
// ceiling turns the whole mix down, gliding there over the look-ahead so the
// peak itself already meets a lowered gain, then back up over the release.
//
// Design: a look-ahead peak limiter. The gain each sample needs is held as a
// running minimum over the look-ahead window, falls at once and recovers
// with the release time, and is then averaged over the same window; every
// value in the average is at most what the loudest sample still to come
// needs, so no sample leaves above the ceiling. The output lags the input by
// latencyFrames().
//
// Ownership: plain state, no device; the audio system owns one and runs it
// on the mixer thread only. Tests drive it directly.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core::audio {

class MixLimiter {
public:
    // Level every source is mixed at before the limiter restores it.
    static constexpr float kHeadroom = 0.5f;
    // Nothing leaves louder than this (dBFS).
    static constexpr float kCeilingDecibels = -1.5f;
    static constexpr int kLookAheadFrames = 64;  // about 1.5 ms at 44.1 kHz
    static constexpr float kReleaseSeconds = 0.08f;

    explicit MixLimiter(int sampleRate);

    // In place over interleaved stereo frames: the sum at kHeadroom in, the
    // final output out, latencyFrames() later.
    void process(int16_t* frames, size_t frameCount);
    void reset();
    int latencyFrames() const { return kLookAheadFrames - 1; }
    // The gain applied to the last frame out (1 when not limiting).
    float currentGain() const { return lastGain_; }

private:
    struct Held {
        size_t index;
        float gain;
    };
    float releaseStep_;
    size_t index_ = 0;
    // Input frames waiting for their gain, in a ring of kLookAheadFrames.
    std::vector<float> delay_;
    // Monotonic queue of the needed gains over the window (ring of indexes).
    std::vector<Held> queue_;
    size_t queueHead_ = 0, queueSize_ = 0;
    // The released gains of the window and their running sum.
    std::vector<float> window_;
    double windowSum_ = 0;
    float released_ = 1;
    float lastGain_ = 1;
    size_t sinceResum_ = 0;
};

}  // namespace core::audio
