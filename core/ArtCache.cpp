/*
 * Keeps rasterised SVG pictures on disk as raw RGBA files, so that later loads can skip the
 * rasteriser. lookup names the cache file after a hash of the SVG's bytes and the wanted size, and
 * puts what load needs into an Entry. load then reads that file, or rasterises the SVG and writes
 * it. An exact length and a checksum reveal damaged files; a damaged or unwritable cache costs
 * time, not the picture. The first successful write through a cache object also prunes its folder
 * by age and total size.
 */
#include "core/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "core/PictureHeader.h"

namespace core {
namespace {

// Bumped when the rasteriser or the cache's file format changes, so old
// files are not mistaken for new ones.
constexpr uint64_t kFormatSalt = 0x5f3d'a1c2'0000'0003ull;
constexpr char kTag[4] = {'B', 'Q', 'P', 'X'};
// The tag is at byte 0, the width at 4, the height at 8 and the checksum at 16. Bytes 12 to 15 are
// written as zero and not checked on reading.
constexpr size_t kHeaderBytes = 24;  // tag, width, height, checksum

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Lowest byte first, whatever the machine's own order: 960 (0x3C0) is stored as C0 03 00 00.
void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t get32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void put64(unsigned char* p, uint64_t v) {
    put32(p, static_cast<uint32_t>(v));
    put32(p + 4, static_cast<uint32_t>(v >> 32));
}
uint64_t get64(const unsigned char* p) { return uint64_t(get32(p)) | (uint64_t(get32(p + 4)) << 32); }

// A word at a time: catches a damaged file for a fraction of the read's cost.
uint64_t checksum(const unsigned char* p, size_t n) {
    uint64_t h = 0xcbf29ce484222325ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // memcpy, because p + i need not be aligned for a uint64_t. The word is in the machine's
        // byte order, unlike the header's fields.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
    }
    // The tail goes byte by byte: n = 20 takes two words, then four single bytes.
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h ^ (h >> 31);
}

// Renews a file's time stamp, the clean-up's "last used", at most once a
// day so reading the cache rarely writes to the disk.
void markUsed(const std::string& path) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto stamp = std::filesystem::last_write_time(path, ec);
    // A failed stamp is ignored; the file then only looks older to prune than it is.
    if (!ec && now - stamp > std::chrono::hours(24)) std::filesystem::last_write_time(path, now, ec);
}

struct RawHeader {
    int w = 0, h = 0;
    uint64_t sum = 0;
};

// The header, when the file is exactly as long as it says.
std::optional<RawHeader> readRawHeader(FILE* f, const std::string& path) {
    unsigned char b[kHeaderBytes];
    if (std::fread(b, 1, sizeof b, f) != sizeof b || std::memcmp(b, kTag, 4) != 0) return std::nullopt;
    const uint32_t w = get32(b + 4), h = get32(b + 8);
    // The bounds come before the casts to int and before a caller allocates a surface of this
    // size.
    if (w == 0 || h == 0 || w > picture::kMaxSide || h > picture::kMaxSide) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The 64-bit product keeps the size from wrapping. A 540 x 960 picture must have 24 + 2073600
    // = 2073624 bytes.
    if (ec || size != kHeaderBytes + uint64_t(w) * h * 4) return std::nullopt;
    // f now stands at byte 24, the first pixel, where readCacheFile goes on reading.
    return RawHeader{static_cast<int>(w), static_cast<int>(h), get64(b + 16)};
}

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace

// Shared by the cache and the entries it hands out, so an Entry can still prune after its ArtCache
// has gone.
struct ArtCache::PruneState {
    std::string folder;
    std::once_flag once;
};

ArtCache::ArtCache(std::string folder)
    : folder_(folder.empty() ? files::cacheRoot() + "/art" : std::move(folder)), prune_(std::make_shared<PruneState>()) {
    prune_->folder = folder_;
}

// Removes files that are too old first, then the longest unused until the rest fits maxBytes.
// Answers how many were really removed; a folder that cannot be opened gives 0.
int ArtCache::prune(const std::string& folder, std::uintmax_t maxBytes, std::chrono::hours maxAge,
                    std::filesystem::file_time_type now) {
    namespace fs = std::filesystem;
    struct File {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<File> kept;
    int removed = 0;
    std::error_code ec;
    auto remove = [&](const fs::path& p) {
        // Has its own error code, as a failure left in ec would end the folder loop.
        std::error_code rec;
        if (fs::remove(p, rec)) ++removed;
    };
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        const std::string name = it->path().filename().string();
        const bool cacheFile = it->path().extension() == ".px" || it->path().extension() == ".png";
        const bool temporary = name.find(".tmp") != std::string::npos;
        if (!cacheFile && !temporary) continue;  // not ours
        const auto used = it->last_write_time(fec);
        const auto bytes = it->file_size(fec);
        if (fec) continue;
        // A temporary older than an hour was left by a crashed writer.
        if (temporary ? now - used > std::chrono::hours(1) : now - used > maxAge) {
            remove(it->path());
            continue;
        }
        // A fresh temporary may still be in use by a writer, so it is neither removed nor counted.
        if (!temporary) kept.push_back({it->path(), used, bytes});
    }
    std::uintmax_t total = 0;
    for (const File& f : kept) total += f.bytes;
    std::sort(kept.begin(), kept.end(), [](const File& a, const File& b) { return a.used < b.used; });
    // With maxBytes 100 and files of 60, 30 and 50 bytes from oldest to newest, the total is 140;
    // the 60 goes, 80 is left and the loop stops.
    for (size_t i = 0; i < kept.size() && total > maxBytes; ++i) {
        remove(kept[i].path);
        total -= kept[i].bytes;
    }
    return removed;
}

// 64-bit FNV-1a.
uint64_t ArtCache::hashBytes(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::optional<ArtCache::Entry> ArtCache::lookup(const std::string& svgFile, int w, int h) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(svgFile, ec);
    if (ec) return std::nullopt;
    const auto time = std::filesystem::last_write_time(svgFile, ec);
    if (ec) return std::nullopt;
    Stamp& stamp = hashes_[svgFile];
    // Size and time stand in for the contents, so an unchanged SVG is not read again. If the read
    // fails the stamp stays as it was, and the next lookup tries again.
    if (stamp.hash == 0 || stamp.size != size || stamp.time != time) {
        auto bytes = files::readText(svgFile);
        if (!bytes) return std::nullopt;
        stamp = {size, time, hashBytes(*bytes) ^ kFormatSalt};
    }
    Entry e;
    e.svgFile = svgFile;
    e.w = w;
    e.h = h;
    // An edited SVG gets a new name, and its old file is left for prune. SVGs with equal contents
    // share one file per size.
    e.cacheFile = folder_ + "/" + hex(stamp.hash) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".px";
    // A cut or foreign file in the cache is rasterised anew.
    e.cachedSize = cachedFileSize(e.cacheFile);
    e.prune = prune_;
    return e;
}

std::optional<ArtCache::Entry::Size> ArtCache::cachedFileSize(const std::string& cacheFile) {
    File f(std::fopen(cacheFile.c_str(), "rb"));
    if (!f) return std::nullopt;
    const auto header = readRawHeader(f.get(), cacheFile);
    if (!header) return std::nullopt;
    return Entry::Size{header->w, header->h};
}

// The given surface stays the caller's. On failure nothing incomplete is left under path.
bool ArtCache::writeCacheFile(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(rgba, SDL_FreeSurface);
    const size_t row = static_cast<size_t>(rgba->w) * 4, n = row * static_cast<size_t>(rgba->h);
    if (static_cast<size_t>(rgba->pitch) != row) return false;  // 32-bit rows have no padding
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    unsigned char header[kHeaderBytes] = {};
    std::memcpy(header, kTag, 4);
    put32(header + 4, static_cast<uint32_t>(rgba->w));
    put32(header + 8, static_cast<uint32_t>(rgba->h));
    put64(header + 16, checksum(pixels, n));
    // The process and thread ids keep two writers of one picture out of each other's temporary
    // file. It lies beside its target, so the rename stays within one folder.
    const std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" +
                            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    bool ok = false;
    {
        // The file closes at the end of this block, before it is renamed.
        File f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return false;
        ok = std::fwrite(header, 1, kHeaderBytes, f.get()) == kHeaderBytes && std::fwrite(pixels, 1, n, f.get()) == n &&
             std::fflush(f.get()) == 0;
    }
    std::error_code ec;
    // On POSIX a rename replaces the target in one step, so a reader gets the old file or the
    // whole new one.
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// The caller owns the surface and frees it.
SDL_Surface* ArtCache::readCacheFile(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return nullptr;
    const auto header = readRawHeader(f.get(), path);
    if (!header) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, header->w, header->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const size_t row = static_cast<size_t>(header->w) * 4;
    auto* pixels = static_cast<unsigned char*>(s->pixels);
    // Rows are read straight into the surface (its pitch is the row here).
    bool ok = static_cast<size_t>(s->pitch) == row &&
              std::fread(pixels, 1, row * static_cast<size_t>(header->h), f.get()) == row * static_cast<size_t>(header->h);
    ok = ok && checksum(pixels, row * static_cast<size_t>(header->h)) == header->sum;
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Surface* ArtCache::rasterise(const std::string& svgFile, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // SDL_image does not close the stream in this call.
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* ArtCache::load(const Entry& e) {
    if (e.cachedSize) {
        if (SDL_Surface* s = readCacheFile(e.cacheFile)) {
            // Compared with the size lookup found in the header, not with e.w x e.h, which is the
            // size asked for. The file may have been replaced since.
            if (s->w == e.cachedSize->w && s->h == e.cachedSize->h) {
                markUsed(e.cacheFile);
                return s;
            }
            SDL_FreeSurface(s);
        }
        logDebug("art cache: " + e.cacheFile + " does not read back; rasterising " + e.svgFile + " again");
    }
    SDL_Surface* s = rasterise(e.svgFile, e.w, e.h);
    if (!s) return nullptr;
    std::error_code ec;
    // An error here is not tested: it shows up as a failed write next, and the picture is returned
    // all the same.
    std::filesystem::create_directories(std::filesystem::path(e.cacheFile).parent_path(), ec);
    if (!writeCacheFile(s, e.cacheFile)) logDebug("art cache: cannot write " + e.cacheFile);
    else if (e.prune)
        std::call_once(e.prune->once, [&] {
            // Reached only after a successful write and once per cache object, so a run that finds
            // all its pictures cached does not prune.
            if (const int n = prune(e.prune->folder, kMaxBytes, kMaxAge))
                logDebug("art cache: removed " + std::to_string(n) + " files no longer used");
        });
    return s;
}

}  // namespace core
