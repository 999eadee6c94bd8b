#include "core/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>
#include <new>
#include <unordered_map>

#include "core/Files.h"
#include "core/Log.h"
#include "core/audio/AudioMath.h"

namespace core::audio {

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const {
        if (c) Mix_FreeChunk(c);
    }
};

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
    std::unique_ptr<Mix_Chunk, ChunkFree> decoded;  // from Mix_LoadWAV
    std::unique_ptr<OwnedChunk> generated;          // from fromSamples
    std::map<int, std::unique_ptr<OwnedChunk>> pitched;

    Mix_Chunk* original() const { return decoded ? decoded.get() : generated->chunk(); }
    size_t frames() const { return original()->alen / kBytesPerFrame; }
};

namespace {
// Process-wide: a clip named by many players is decoded once.
std::unordered_map<std::string, AudioClip>& cache() {
    static std::unordered_map<std::string, AudioClip> c;
    return c;
}
}  // namespace

AudioClip AudioClip::load(const std::string& path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    if (!safeContentPath(path)) {
        logError("Audio clip path refused: " + path);
        return {};
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) {
        logError("Audio clip not loaded, no mixer: " + path);
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(files::contentPath(path).c_str());
    if (!chunk) {
        logError("Audio clip not loaded: " + path + " (" + Mix_GetError() + ")");
        return {};
    }
    auto d = std::make_shared<Data>();
    d->name = baseName(path);
    d->path = path;
    d->decoded.reset(chunk);
    AudioClip clip(std::move(d));
    c.emplace(path, clip);
    return clip;
}

AudioClip AudioClip::fromSamples(std::string name, std::vector<int16_t> stereoFrames) {
    if (stereoFrames.size() % 2) stereoFrames.pop_back();
    auto d = std::make_shared<Data>();
    d->name = std::move(name);
    d->generated = std::make_unique<OwnedChunk>(std::move(stereoFrames));
    return AudioClip(std::move(d));
}

void AudioClip::clearCache() { cache().clear(); }
size_t AudioClip::cacheSize() { return cache().size(); }

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

const std::string& AudioClip::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

size_t AudioClip::frameCount() const { return data_ ? data_->frames() : 0; }

float AudioClip::length() const { return static_cast<float>(frameCount()) / kSampleRate; }

size_t AudioClip::pitchVariantCount() const { return data_ ? data_->pitched.size() : 0; }

Mix_Chunk* AudioClip::chunkForPitchStep(int step) const {
    if (!data_) return nullptr;
    if (step == kPitchStepsPerUnit) return data_->original();
    auto& slot = data_->pitched[step];
    if (!slot) {
        const auto* src = reinterpret_cast<const int16_t*>(data_->original()->abuf);
        slot = std::make_unique<OwnedChunk>(resampleStereo(src, data_->frames(), pitchOfStep(step)));
    }
    return slot->chunk();
}

}  // namespace core::audio
