/*
 * Turns levels, pan and pitch into the numbers the mixer works with and builds the resampled
 * copies that stand in for pitch. A NaN level becomes silence, a NaN pan the centre and a NaN
 * pitch step 100.
 */
#include "core/audio/AudioMath.h"

#include <algorithm>
#include <cmath>

namespace core::audio {

float decibelsToGain(float dB) {
    if (!(dB > kSilentDecibels)) return 0.f;  // also catches NaN
    return std::pow(10.f, std::min(dB, kMaxDecibels) / 20.f);
}

float gainToDecibels(float gain) {
    const float minGain = std::pow(10.f, kSilentDecibels / 20.f);
    // The floor is 10^(-80/20) = 0.0001; testing against it first keeps zero, negative and NaN
    // gains away from log10.
    if (!(gain > minGain)) return kSilentDecibels;
    return 20.f * std::log10(gain);
}

PanGains panGains(float pan) {
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.f, 1.f) : 0.f;
    // Pan 0.25 gives left 0.75 and right 1.
    return {p > 0 ? 1.f - p : 1.f, p < 0 ? 1.f + p : 1.f};
}

int pitchStep(float pitch) {
    const float p = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f;
    return static_cast<int>(std::lround(p * kPitchStepsPerUnit));
}

std::vector<int16_t> resampleStereo(const int16_t* frames, size_t frameCount, float pitch) {
    if (frameCount == 0 || !(pitch > 0)) return {};
    // 100 frames at pitch 1.5 give ceil(66.7) = 67; the last one reads source frame 66 * 1.5 = 99,
    // where a and b are both held at 99.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(std::ceil(frameCount / pitch)));
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double src = static_cast<double>(i) * pitch;
        const size_t a = std::min(static_cast<size_t>(src), frameCount - 1);
        const size_t b = std::min(a + 1, frameCount - 1);
        const double f = src - static_cast<double>(a);
        for (int c = 0; c < 2; ++c) {
            const double v = frames[a * 2 + c] * (1.0 - f) + frames[b * 2 + c] * f;
            out[i * 2 + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

}  // namespace core::audio
