/*
 * Keeps one decibel value per group and finds it by linear search, by group name for routing and
 * by parameter name for setting. The linear factor is worked out when gain() is called, so a new
 * value shows at the next call.
 */
#include "core/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioMath.h"

namespace core::audio {

float AudioMixerGroup::gain() const { return decibelsToGain(decibels_); }

AudioMixer::AudioMixer()
    : groups_{AudioMixerGroup("VO", "Volume_VO"), AudioMixerGroup("SFX", "Volume_SFX"),
              AudioMixerGroup("Music", "Volume_Music")} {}

AudioMixerGroup* AudioMixer::findGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.name() == name) return &g;
    return nullptr;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    for (auto& g : groups_) {
        if (g.volumeParameter() != parameter) continue;
        // NaN is caught first because std::clamp would let it through.
        g.decibels_ = std::isnan(decibels) ? kSilentDecibels
                                           : std::clamp(decibels, kSilentDecibels, kMaxDecibels);
        return true;
    }
    return false;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    for (auto& g : groups_) {
        if (g.volumeParameter() != parameter) continue;
        decibels = g.decibels_;
        return true;
    }
    return false;
}

void AudioMixer::reset() {
    for (auto& g : groups_) g.decibels_ = 0;
}

}  // namespace core::audio
