#pragma once
// AudioMath: the arithmetic of the sound layer that needs no device —
// decibels, stereo balance and the resampling that stands in for pitch.
// Pure functions, usable in tests.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core::audio {

// The one output format: every clip is decoded to it once at load, so pitch
// variants, capture and mixing never convert.
inline constexpr int kSampleRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kBytesPerFrame = 2 * kOutputChannels;  // signed 16-bit

// At or below this a mixer parameter means silence.
inline constexpr float kSilentDecibels = -80.f;
inline constexpr float kMaxDecibels = 20.f;

// 10^(dB/20); kSilentDecibels and below give exactly 0.
float decibelsToGain(float dB);
// 20*log10(gain); 0 (or anything that would be quieter than silence) gives
// kSilentDecibels.
float gainToDecibels(float gain);

// Balance pan: the centre leaves both sides at full level, pan towards one
// side turns the other down linearly (-1 left only, 1 right only).
struct PanGains {
    float left = 1;
    float right = 1;
};
PanGains panGains(float pan);

// Pitch is realised by resampling, one variant per step of 1/100.
inline constexpr int kPitchStepsPerUnit = 100;
inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 4.f;
int pitchStep(float pitch);  // clamped to [kMinPitch, kMaxPitch]
inline float pitchOfStep(int step) { return static_cast<float>(step) / kPitchStepsPerUnit; }

// Interleaved stereo frames read `pitch` times faster (linear
// interpolation), so the result is frames / pitch long.
std::vector<int16_t> resampleStereo(const int16_t* frames, size_t frameCount, float pitch);

}  // namespace core::audio
