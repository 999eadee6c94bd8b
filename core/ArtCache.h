#pragma once
// ArtCache: vector art rasterised once per picture and size, kept as PNG
// files so later starts decode a PNG instead of rasterising the SVG again.
//
// A cached picture is named after a hash of the SVG's bytes and the size it
// was asked for, so editing an SVG (or shipping a new one) simply misses the
// cache: nothing needs regenerating by hand, and a stale file is never used.
// A cache file that cannot be decoded is rasterised again and replaced.
//
// lookup() runs on the main thread (it reads and hashes the SVG, remembered
// per file while its size and time stamp stay); load() is thread-safe and is
// what the renderer's decode workers call.
//
// Ownership: the Renderer owns one; the folder defaults to files::cacheRoot().
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct SDL_Surface;

namespace core {

class ArtCache {
public:
    explicit ArtCache(std::string folder = {});
    const std::string& folder() const { return folder_; }

    struct Entry {
        std::string svgFile;    // full path of the SVG
        std::string cacheFile;  // full path of its PNG at this size
        int w = 0, h = 0;       // the size asked for (0: the SVG's own)
        struct Size {
            int w = 0, h = 0;
        };
        std::optional<Size> cachedSize;  // set when a whole PNG is there
    };
    // Nullopt when the SVG cannot be read.
    std::optional<Entry> lookup(const std::string& svgFile, int w, int h);

    // The pixels of `e`: the cached PNG when it decodes, otherwise the SVG
    // rasterised now and stored for next time. Null when the SVG does not
    // rasterise. The caller frees the surface.
    static SDL_Surface* load(const Entry& e);
    // Rasterises an SVG file as the renderer always has (fitted into w x h,
    // aspect kept).
    static SDL_Surface* rasterise(const std::string& svgFile, int w, int h);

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
};

}  // namespace core
