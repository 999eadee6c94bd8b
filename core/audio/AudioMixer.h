#pragma once
// AudioMixer: the game's sound mixer — three output groups, "VO", "SFX" and
// "Music", each scaled by one exposed parameter in decibels ("Volume_VO",
// "Volume_SFX", "Volume_Music"; 0 dB unchanged, -80 dB silent). Sources
// routed to a group are rescaled every frame, so a change of a parameter
// reaches sounds already playing.
//
// Pure state, no device: the audio system owns the game's mixer; tests may
// make their own. Groups live as long as their mixer, so a group pointer
// held by a source is valid for the mixer's life.
#include <array>
#include <string>
#include <string_view>

namespace core::audio {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string volumeParameter)
        : name_(std::move(name)), parameter_(std::move(volumeParameter)) {}
    const std::string& name() const { return name_; }
    const std::string& volumeParameter() const { return parameter_; }
    float decibels() const { return decibels_; }
    float gain() const;  // linear factor of the group's parameter

private:
    friend class AudioMixer;
    std::string name_;
    std::string parameter_;
    float decibels_ = 0;
};

class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // "VO", "SFX", "Music"; nullptr for another name.
    AudioMixerGroup* findGroup(std::string_view name);
    const std::array<AudioMixerGroup, 3>& groups() const { return groups_; }

    // Exposed parameters. Values are clamped to [-80, 20] dB. An unknown
    // name changes nothing and returns false.
    bool setFloat(std::string_view parameter, float decibels);
    bool getFloat(std::string_view parameter, float& decibels) const;
    // All groups back to 0 dB.
    void reset();

    // Factor for a source routed to `group`; a source routed nowhere is not
    // scaled.
    static float gainOf(const AudioMixerGroup* group) { return group ? group->gain() : 1.f; }

private:
    std::array<AudioMixerGroup, 3> groups_;
};

}  // namespace core::audio
