#pragma once
// ArtCache: vector art rasterised once per picture and size, kept as files
// of raw pixels so later starts only read them back: no rasterising, and no
// PNG inflate either (reading a raw file costs a tenth of decoding a PNG).
// Each file is a 24-byte header (a tag, the size, a checksum of the pixels)
// followed by the RGBA rows.
//
// A cached picture is named after a hash of the SVG's bytes and the size it
// was asked for, so editing an SVG (or shipping a new one) simply misses the
// cache: nothing needs regenerating by hand, and a stale file is never used.
// A cache file that cannot be decoded is rasterised again and replaced.
//
// The folder stays bounded as the art changes: a file read back has its
// time stamp renewed (at most once a day), and the first time a process
// writes a new file it also removes files not used for kMaxAge, then the
// least recently used ones while the folder holds more than kMaxBytes (and
// temporaries a crash left behind). Writing means an SVG was rasterised,
// which costs far more than listing the folder, so that is the cheap moment.
//
// lookup() runs on the main thread (it reads and hashes the SVG, remembered
// per file while its size and time stamp stay); load() is thread-safe and is
// what the renderer's decode workers call.
//
// Ownership: the Renderer owns one; the folder defaults to files::cacheRoot().
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace core {

class ArtCache {
public:
    explicit ArtCache(std::string folder = {});
    const std::string& folder() const { return folder_; }

    static constexpr std::uintmax_t kMaxBytes = 192u << 20;
    static constexpr std::chrono::hours kMaxAge{24 * 30};

    struct PruneState;
    struct Entry {
        std::string svgFile;    // full path of the SVG
        std::string cacheFile;  // full path of its pixels at this size
        int w = 0, h = 0;       // the size asked for (0: the SVG's own)
        struct Size {
            int w = 0, h = 0;
        };
        std::optional<Size> cachedSize;  // set when a whole file is there
        std::shared_ptr<PruneState> prune;  // the folder's once-a-process clean-up
    };
    // Nullopt when the SVG cannot be read.
    std::optional<Entry> lookup(const std::string& svgFile, int w, int h);

    // The pixels of `e`: the cached file when it reads back whole, otherwise
    // the SVG rasterised now and stored for next time. Null when the SVG
    // does not rasterise. The caller frees the surface.
    static SDL_Surface* load(const Entry& e);
    // The size a cache file declares when its length matches it.
    static std::optional<Entry::Size> cachedFileSize(const std::string& cacheFile);
    // The cache file format (tests): writes `surface` as a cache file
    // through a temporary renamed over `path`; reads one back, or null when
    // it is missing, cut or damaged.
    static bool writeCacheFile(SDL_Surface* surface, const std::string& path);
    static SDL_Surface* readCacheFile(const std::string& path);
    // Rasterises an SVG file as the renderer always has (fitted into w x h,
    // aspect kept).
    static SDL_Surface* rasterise(const std::string& svgFile, int w, int h);

    // Removes from `folder` the cache files (and stale temporaries) last
    // used before `now - maxAge`, then the oldest until the rest fit in
    // `maxBytes`. Returns how many went. Thread-safe; other files are left.
    static int prune(const std::string& folder, std::uintmax_t maxBytes, std::chrono::hours maxAge,
                     std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now());

    // FNV-1a, 64 bits: stable across runs and machines.
    static uint64_t hashBytes(const std::string& bytes);

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        uint64_t hash = 0;
    };
    std::string folder_;
    std::map<std::string, Stamp> hashes_;
    std::shared_ptr<PruneState> prune_;
};

}  // namespace core
