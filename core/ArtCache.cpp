#include "core/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "core/Files.h"
#include "core/Log.h"
#include "core/PictureFile.h"
#include "core/PictureHeader.h"

namespace core {
namespace {

// Bumped when the rasteriser or the cache's file format changes, so old
// files are not mistaken for new ones.
constexpr uint64_t kFormatSalt = 0x5f3d'a1c2'0000'0002ull;

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace

ArtCache::ArtCache(std::string folder) : folder_(folder.empty() ? files::cacheRoot() + "/art" : std::move(folder)) {}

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
    if (stamp.hash == 0 || stamp.size != size || stamp.time != time) {
        auto bytes = files::readText(svgFile);
        if (!bytes) return std::nullopt;
        stamp = {size, time, hashBytes(*bytes) ^ kFormatSalt};
    }
    Entry e;
    e.svgFile = svgFile;
    e.w = w;
    e.h = h;
    e.cacheFile = folder_ + "/" + hex(stamp.hash) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    // A cut or foreign file in the cache is rasterised anew.
    if (const picture::FileCheck cached = picture::checkFile(e.cacheFile); cached.usable(picture::Format::Png))
        e.cachedSize = Entry::Size{cached.header.width, cached.header.height};
    return e;
}

SDL_Surface* ArtCache::rasterise(const std::string& svgFile, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* ArtCache::load(const Entry& e) {
    if (e.cachedSize) {
        if (SDL_Surface* s = IMG_Load(e.cacheFile.c_str())) {
            if (s->w == e.cachedSize->w && s->h == e.cachedSize->h) return s;
            SDL_FreeSurface(s);
        }
        logDebug("art cache: " + e.cacheFile + " does not decode; rasterising " + e.svgFile + " again");
    }
    SDL_Surface* s = rasterise(e.svgFile, e.w, e.h);
    if (!s) return nullptr;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(e.cacheFile).parent_path(), ec);
    if (!writePngFast(s, e.cacheFile)) logDebug("art cache: cannot write " + e.cacheFile);
    return s;
}

}  // namespace core
