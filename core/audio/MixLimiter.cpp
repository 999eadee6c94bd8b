#include "core/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace core::audio {

namespace {
constexpr size_t kWindow = MixLimiter::kLookAheadFrames;
// The running sum is rebuilt now and then so rounding never accumulates.
constexpr size_t kResumEvery = kWindow * 4096;
const float kCeiling = std::pow(10.f, MixLimiter::kCeilingDecibels / 20.f);
}  // namespace

MixLimiter::MixLimiter(int sampleRate)
    : releaseStep_(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))),
      delay_(kWindow * 2),
      queue_(kWindow),
      window_(kWindow) {
    reset();
}

void MixLimiter::reset() {
    index_ = 0;
    std::fill(delay_.begin(), delay_.end(), 0.f);
    queueHead_ = queueSize_ = 0;
    std::fill(window_.begin(), window_.end(), 1.f);
    windowSum_ = static_cast<double>(kWindow);
    released_ = lastGain_ = 1;
    sinceResum_ = 0;
}

void MixLimiter::process(int16_t* frames, size_t frameCount) {
    constexpr float kIn = 1.f / (kHeadroom * 32768.f);
    for (size_t f = 0; f < frameCount; ++f) {
        int16_t* s = frames + f * 2;
        const float l = s[0] * kIn, r = s[1] * kIn;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float need = peak > kCeiling ? kCeiling / peak : 1.f;

        // Lowest need over the window: drop what left it, then every newer
        // entry that asks less than this one can never be the minimum again.
        if (queueSize_ && queue_[queueHead_].index + kWindow <= index_) {
            queueHead_ = (queueHead_ + 1) % kWindow;
            --queueSize_;
        }
        while (queueSize_ && queue_[(queueHead_ + queueSize_ - 1) % kWindow].gain >= need) --queueSize_;
        queue_[(queueHead_ + queueSize_) % kWindow] = {index_, need};
        ++queueSize_;
        const float held = queue_[queueHead_].gain;

        // Down at once, up with the release; never above what is held.
        released_ = std::min(held, released_ + (1.f - released_) * releaseStep_);
        const size_t slot = index_ % kWindow;
        windowSum_ += static_cast<double>(released_) - window_[slot];
        window_[slot] = released_;
        if (++sinceResum_ >= kResumEvery) {
            windowSum_ = 0;
            for (float g : window_) windowSum_ += g;
            sinceResum_ = 0;
        }
        const float gain = static_cast<float>(windowSum_ / kWindow);

        // The frame that entered kWindow - 1 frames ago leaves with this gain.
        delay_[slot * 2] = l;
        delay_[slot * 2 + 1] = r;
        const size_t out = ((index_ + 1) % kWindow) * 2;
        const float g = std::min(gain, 1.f);
        for (int c = 0; c < 2; ++c) {
            // The clamp only catches float rounding at the very ceiling.
            const float v = std::clamp(delay_[out + c] * g, -kCeiling, kCeiling);
            s[c] = static_cast<int16_t>(std::lround(v * 32768.f));
        }
        lastGain_ = g;
        ++index_;
    }
}

}  // namespace core::audio
