#include "core/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

#include "core/Engine.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/WorkerPool.h"
#include "core/audio/AudioMath.h"

namespace core::audio {

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const {
        if (c) Mix_FreeChunk(c);
    }
};

// Mix_FreeMusic halts the music stream first when this track is playing.
struct MusicFree {
    void operator()(Mix_Music* m) const {
        if (m) Mix_FreeMusic(m);
    }
};

// A chunk decoded on a worker on its way to the main thread; freed if nobody
// takes it (the clip went away, or the engine shut down first).
struct DecodedBox {
    Mix_Chunk* chunk = nullptr;
    std::string error;
    DecodedBox() = default;
    DecodedBox(const DecodedBox&) = delete;
    DecodedBox& operator=(const DecodedBox&) = delete;
    ~DecodedBox() { ChunkFree{}(chunk); }
};

// SDL_mixer's loaders share unguarded state (the decoders they start on
// first use), and decoding reads the mixer's open format: so at most one
// load runs at a time, whether a chunk on a worker or a music stream on the
// main thread, and none while the device is closed or reopened
// (AudioSystem holds this then).
std::mutex& decodeMutex() {
    static std::mutex m;
    return m;
}

// A chunk over a buffer we own. SDL_mixer only reads abuf (allocated = 0,
// so it never frees it), but its audio thread may still be reading it when
// the last handle goes: a channel outlives the source's play clock whenever
// the device runs behind. Mix_FreeChunk stops every channel playing the
// chunk under the mixer's lock, so the chunk goes first (members are
// destroyed in reverse order) and the samples after it.
struct OwnedChunk {
    std::vector<int16_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkFree> handle;
    explicit OwnedChunk(std::vector<int16_t> s) : samples(std::move(s)) {
        // Mix_FreeChunk releases the struct with SDL_free.
        auto* c = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
        if (!c) throw std::bad_alloc();
        c->allocated = 0;
        c->abuf = reinterpret_cast<Uint8*>(samples.data());
        c->alen = static_cast<Uint32>(samples.size() * sizeof(int16_t));
        c->volume = MIX_MAX_VOLUME;
        handle.reset(c);
    }
    Mix_Chunk* chunk() const { return handle.get(); }
};

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string n = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = n.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? n : n.substr(0, dot);
}

// Content paths are relative and stay inside the content folder.
bool safeContentPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    std::string path;
    bool pending = false;   // decoding on a worker
    bool failed = false;    // the background decode gave nothing
    bool streamed = false;
    bool streamFailed = false;
    double streamSeconds = 0;
    std::unique_ptr<Mix_Music, MusicFree> stream;   // from Mix_LoadMUS, opened at first use
    std::unique_ptr<Mix_Chunk, ChunkFree> decoded;  // from Mix_LoadWAV
    std::unique_ptr<OwnedChunk> generated;          // from fromSamples
    std::map<int, std::unique_ptr<OwnedChunk>> pitched;

    Mix_Chunk* original() const { return decoded ? decoded.get() : generated ? generated->chunk() : nullptr; }
    size_t frames() const {
        const Mix_Chunk* c = original();
        return c ? c->alen / kBytesPerFrame : 0;
    }
};

namespace {
// Process-wide: a clip named by many players is decoded (or opened) once.
std::unordered_map<std::string, AudioClip>& cache() {
    static std::unordered_map<std::string, AudioClip> c;
    return c;
}
// Clips kept only while held: found again by path as long as one lives.
std::unordered_map<std::string, std::weak_ptr<AudioClip::Data>>& heldOnly() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip::Data>> c;
    return c;
}
std::unordered_map<std::string, AudioClip>& streamCache() {
    static std::unordered_map<std::string, AudioClip> c;
    return c;
}

bool mixerOpen() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&freq, &format, &channels) != 0;
}

// Any thread. Empty chunk and an error text on failure.
void decodeFile(const std::string& path, DecodedBox& out) {
    const std::lock_guard<std::mutex> lock(decodeMutex());
    if (!mixerOpen()) {
        out.error = "no mixer";
        return;
    }
    out.chunk = Mix_LoadWAV(files::contentPath(path).c_str());
    if (!out.chunk) out.error = Mix_GetError();
}

// Checks shared by every way in; false (and an error line) when refused.
bool acceptable(const std::string& path) {
    if (!safeContentPath(path)) {
        logError("Audio clip path refused: " + path);
        return false;
    }
    if (!mixerOpen()) {
        logError("Audio clip not loaded, no mixer: " + path);
        return false;
    }
    return true;
}

// Decodes on this thread, for the ways in that cannot wait for a worker;
// null (and an error line) when refused or broken.
std::shared_ptr<AudioClip::Data> decodeNow(const std::string& path) {
    if (!acceptable(path)) return nullptr;
    DecodedBox box;
    decodeFile(path, box);
    if (!box.chunk) {
        logError("Audio clip not loaded: " + path + " (" + box.error + ")");
        return nullptr;
    }
    auto d = std::make_shared<AudioClip::Data>();
    d->name = baseName(path);
    d->path = path;
    d->decoded.reset(std::exchange(box.chunk, nullptr));
    return d;
}
}  // namespace

std::unique_lock<std::mutex> AudioClip::holdDecoding() { return std::unique_lock<std::mutex>(decodeMutex()); }

AudioClip AudioClip::load(const std::string& path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) {
        Data& d = *it->second.data_;
        if (d.pending) {
            // Wanted now: decode here; the worker's result is dropped later.
            DecodedBox box;
            decodeFile(path, box);
            d.pending = false;
            if (box.chunk) {
                d.decoded.reset(std::exchange(box.chunk, nullptr));
            } else {
                d.failed = true;
                logError("Audio clip not loaded: " + path + " (" + box.error + ")");
            }
        }
        return it->second;
    }
    std::shared_ptr<Data> d = decodeNow(path);
    if (!d) return {};
    AudioClip clip(std::move(d));
    c.emplace(path, clip);
    return clip;
}

AudioClip AudioClip::loadInBackground(const std::string& path, Keep keep) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto& held = heldOnly();
    if (auto it = held.find(path); it != held.end())
        if (std::shared_ptr<Data> alive = it->second.lock()) return AudioClip(std::move(alive));
    if (!hasEngine() || !engine().system<WorkerPool>()) {
        if (keep == Keep::Cached) return load(path);
        std::shared_ptr<Data> d = decodeNow(path);
        if (!d) return {};
        std::erase_if(held, [](const auto& e) { return e.second.expired(); });
        held[path] = d;
        return AudioClip(std::move(d));
    }
    if (!acceptable(path)) return {};
    auto d = std::make_shared<Data>();
    d->name = baseName(path);
    d->path = path;
    d->pending = true;
    workers().run(
        [weak = std::weak_ptr<Data>(d), path]() -> std::function<void()> {
            auto box = std::make_shared<DecodedBox>();
            decodeFile(path, *box);
            return [weak, box, path] {
                const std::shared_ptr<Data> data = weak.lock();
                if (!data || !data->pending) return;  // gone, or decoded by load() meanwhile
                data->pending = false;
                if (box->chunk) {
                    data->decoded.reset(std::exchange(box->chunk, nullptr));
                } else {
                    data->failed = true;
                    logError("Audio clip not loaded: " + path + " (" + box->error + ")");
                }
            };
        },
        JobKind::Content);
    if (keep == Keep::WhileHeld) {
        std::erase_if(held, [](const auto& e) { return e.second.expired(); });
        held[path] = d;
        return AudioClip(std::move(d));
    }
    AudioClip clip(std::move(d));
    c.emplace(path, clip);
    return clip;
}

AudioClip AudioClip::stream(const std::string& path) {
    auto& c = streamCache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    if (!safeContentPath(path)) {
        logError("Audio clip path refused: " + path);
        return {};
    }
    auto d = std::make_shared<Data>();
    d->name = baseName(path);
    d->path = path;
    d->streamed = true;
    AudioClip clip(std::move(d));
    c.emplace(path, clip);
    return clip;
}

Mix_Music* AudioClip::music() const {
    if (!data_ || !data_->streamed) return nullptr;
    Data& d = *data_;
    if (!d.stream && !d.streamFailed && mixerOpen()) {
        Mix_Music* m = nullptr;
        {
            const std::lock_guard<std::mutex> lock(decodeMutex());
            m = Mix_LoadMUS(files::contentPath(d.path).c_str());
        }
        if (m) {
            d.stream.reset(m);
            d.streamSeconds = std::max(0.0, Mix_MusicDuration(m));
            logDebug("Audio stream opened: " + d.path);
        } else {
            d.streamFailed = true;
            logError("Audio stream not opened: " + d.path + " (" + Mix_GetError() + ")");
        }
    }
    return d.stream.get();
}

AudioClip AudioClip::fromSamples(std::string name, std::vector<int16_t> stereoFrames) {
    if (stereoFrames.size() % 2) stereoFrames.pop_back();
    auto d = std::make_shared<Data>();
    d->name = std::move(name);
    d->generated = std::make_unique<OwnedChunk>(std::move(stereoFrames));
    return AudioClip(std::move(d));
}

void AudioClip::clearCache() {
    cache().clear();
    streamCache().clear();
    heldOnly().clear();
}
size_t AudioClip::cacheSize() { return cache().size() + streamCache().size(); }

size_t AudioClip::cachedSampleBytes() {
    size_t bytes = 0;
    auto count = [&bytes](const Data& d) {
        if (const Mix_Chunk* c = d.original()) bytes += c->alen;
        for (const auto& [step, variant] : d.pitched) bytes += variant->chunk()->alen;
    };
    for (const auto& [path, clip] : cache()) count(*clip.data_);
    for (const auto& [path, weak] : heldOnly())
        if (const std::shared_ptr<Data> d = weak.lock()) count(*d);
    return bytes;
}

size_t AudioClip::openStreamCount() {
    size_t n = 0;
    for (const auto& [path, clip] : streamCache()) n += clip.data_->stream ? 1 : 0;
    return n;
}

bool AudioClip::valid() const { return data_ && !data_->failed; }
bool AudioClip::pending() const { return data_ && data_->pending; }
bool AudioClip::isStreamed() const { return data_ && data_->streamed; }
bool AudioClip::isStreamOpen() const { return data_ && data_->stream; }

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

const std::string& AudioClip::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

size_t AudioClip::frameCount() const { return data_ ? data_->frames() : 0; }

float AudioClip::length() const {
    if (isStreamed()) return music() ? static_cast<float>(data_->streamSeconds) : 0.f;
    return static_cast<float>(frameCount()) / kSampleRate;
}

size_t AudioClip::pitchVariantCount() const { return data_ ? data_->pitched.size() : 0; }

Mix_Chunk* AudioClip::chunkForPitchStep(int step) const {
    if (!data_ || !data_->original()) return nullptr;
    if (step == kPitchStepsPerUnit) return data_->original();
    auto& slot = data_->pitched[step];
    if (!slot) {
        const auto* src = reinterpret_cast<const int16_t*>(data_->original()->abuf);
        slot = std::make_unique<OwnedChunk>(resampleStereo(src, data_->frames(), pitchOfStep(step)));
    }
    return slot->chunk();
}

}  // namespace core::audio
