#pragma once
// AudioClip: a sound (OGG or WAV from the content folder, or samples made in
// code), shared by every source that plays it. Three kinds:
//  - decoded whole, at once (load) or on the content workers
//    (loadInBackground: the handle comes back at once and is pending() until
//    its samples arrive; a source asked to play it meanwhile waits for them);
//  - streamed (stream): music, read from its file while it plays, so a long
//    track costs a small decoder instead of megabytes of samples. The file is
//    only opened when the clip is first played or measured, and one streamed
//    clip sounds at a time (the mixer has one music stream).
//
// A clip is a cheap handle: copies share one buffer, and two handles compare
// equal when they are the same clip. Each kind caches by path for the
// process, so the same file is decoded or opened once however many players
// name it. Pitch is played by resampling decoded clips: each pitch step a
// clip is played at is computed on first use and kept with the clip; a
// streamed clip always plays at its own pitch.
//
// Ownership: the buffer lives while any handle or the cache holds it; the
// cache is emptied when the audio system shuts down. When the last handle
// goes, every mixer channel still playing the clip (or one of its pitched
// copies), or the music stream playing it, is stopped before its samples or
// decoder are freed. Main thread only (the background decoding hands its
// result back on the main thread).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace core::audio {

class AudioClip {
public:
    AudioClip() = default;  // no clip

    // `path` is relative to the content folder ("sounds/sfx/daub_pop_1.ogg").
    // A missing or undecodable file, a path leaving the content folder, or no
    // open mixer gives an empty clip and one error line.
    static AudioClip load(const std::string& path);
    // How long a decoded clip is kept: for the process (effects, the few
    // voice lines every round says), or only while a handle holds it (the
    // 75 numbers of a caller, each said now and then, which would otherwise
    // pile up to megabytes over a session).
    enum class Keep { Cached, WhileHeld };
    // The same, decoded on the content workers (at once without an engine).
    // A clip of that path already loaded and still kept is returned as it
    // is. A failed decode leaves the handle empty and logs one error line.
    static AudioClip loadInBackground(const std::string& path, Keep keep = Keep::Cached);
    // A streamed clip for `path`; nothing is read until it is first played.
    static AudioClip stream(const std::string& path);
    // A clip from interleaved stereo 16-bit frames at the output rate
    // (generated tones, tests). Needs no device.
    static AudioClip fromSamples(std::string name, std::vector<int16_t> stereoFrames);
    static void clearCache();
    // Engine: held while the device is closed or reopened, so no background
    // decode reads the mixer in between.
    static std::unique_lock<std::mutex> holdDecoding();
    static size_t cacheSize();
    // Bytes of decoded samples held by clips loaded from files, cached or
    // still held (pitch variants included).
    static size_t cachedSampleBytes();
    // Cached streamed clips whose file is open.
    static size_t openStreamCount();

    // A clip that plays or will play (a failed background decode is none).
    bool valid() const;
    explicit operator bool() const { return valid(); }
    // The file name without folder and extension ("daub_pop_1").
    const std::string& name() const;
    const std::string& path() const;
    float length() const;  // seconds; 0 for no clip or one still decoding
    size_t frameCount() const;  // decoded frames; 0 for a streamed clip
    bool pending() const;       // decoding in the background
    bool isStreamed() const;
    bool isStreamOpen() const;
    // Resampled copies made so far (beside the original).
    size_t pitchVariantCount() const;

    // Engine: the chunk for a pitch step (AudioMath pitchStep), made on first
    // use. nullptr for no clip.
    Mix_Chunk* chunkForPitchStep(int step) const;
    // Engine: the music stream of a streamed clip, opened on first use.
    // nullptr for other clips or a file that cannot be opened.
    Mix_Music* music() const;

    bool operator==(const AudioClip& o) const { return data_ == o.data_; }
    bool operator!=(const AudioClip& o) const { return data_ != o.data_; }

    struct Data;  // the shared buffer, opaque outside AudioClip.cpp

private:
    explicit AudioClip(std::shared_ptr<Data> d) : data_(std::move(d)) {}
    std::shared_ptr<Data> data_;
};

}  // namespace core::audio
