#pragma once
// AudioClip: a decoded sound (OGG or WAV from the content folder, or samples
// made in code), shared by every source that plays it.
//
// A clip is a cheap handle: copies share one decoded buffer, and two handles
// compare equal when they are the same clip. load() caches by path for the
// process, so the same file is decoded once however many players name it.
// Pitch is played by resampling: each pitch step a clip is played at is
// computed on first use and kept with the clip.
//
// Ownership: the buffer lives while any handle or the cache holds it; the
// cache is emptied when the audio system shuts down. When the last handle
// goes, every mixer channel still playing the clip (or one of its pitched
// copies) is stopped before its samples are freed. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace core::audio {

class AudioClip {
public:
    AudioClip() = default;  // no clip

    // `path` is relative to the content folder ("sounds/sfx/daub_pop_1.ogg").
    // A missing or undecodable file, a path leaving the content folder, or no
    // open mixer gives an empty clip and one error line.
    static AudioClip load(const std::string& path);
    // A clip from interleaved stereo 16-bit frames at the output rate
    // (generated tones, tests). Needs no device.
    static AudioClip fromSamples(std::string name, std::vector<int16_t> stereoFrames);
    static void clearCache();
    static size_t cacheSize();

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // The file name without folder and extension ("daub_pop_1").
    const std::string& name() const;
    const std::string& path() const;
    float length() const;  // seconds; 0 for no clip
    size_t frameCount() const;
    // Resampled copies made so far (beside the original).
    size_t pitchVariantCount() const;

    // Engine: the chunk for a pitch step (AudioMath pitchStep), made on first
    // use. nullptr for no clip.
    Mix_Chunk* chunkForPitchStep(int step) const;

    bool operator==(const AudioClip& o) const { return data_ == o.data_; }
    bool operator!=(const AudioClip& o) const { return data_ != o.data_; }

private:
    struct Data;
    explicit AudioClip(std::shared_ptr<Data> d) : data_(std::move(d)) {}
    std::shared_ptr<Data> data_;
};

}  // namespace core::audio
