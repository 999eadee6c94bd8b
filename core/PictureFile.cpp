#include "core/PictureFile.h"

#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace core {
namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

unsigned be32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

std::optional<PictureSize> pngSize(FILE* f) {
    unsigned char head[24];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, sig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    const unsigned w = be32(head + 16), h = be32(head + 20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the JPEG markers to the first start-of-frame, which holds the size.
std::optional<PictureSize> jpegSize(FILE* f) {
    unsigned char b[2];
    if (std::fread(b, 1, 2, f) != 2 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    for (;;) {
        int c = std::fgetc(f);
        while (c == 0xFF) c = std::fgetc(f);  // fill bytes before a marker
        if (c == EOF) return std::nullopt;
        const int marker = c;
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        unsigned char len[2];
        if (std::fread(len, 1, 2, f) != 2) return std::nullopt;
        const int length = (len[0] << 8) | len[1];
        if (length < 2) return std::nullopt;
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            unsigned char frame[5];
            if (std::fread(frame, 1, 5, f) != 5) return std::nullopt;
            const int h = (frame[1] << 8) | frame[2], w = (frame[3] << 8) | frame[4];
            if (w <= 0 || h <= 0) return std::nullopt;
            return PictureSize{w, h};
        }
        if (marker == 0xD9 || std::fseek(f, length - 2, SEEK_CUR) != 0) return std::nullopt;
    }
}

}  // namespace

std::optional<PictureSize> pictureFileSize(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return std::nullopt;
    const int first = std::fgetc(f.get());
    std::rewind(f.get());
    if (first == 0x89) return pngSize(f.get());
    if (first == 0xFF) return jpegSize(f.get());
    return std::nullopt;
}

namespace {

// libpng reports errors by longjmp: nothing here needs unwinding past it.
bool encodePng(SDL_Surface* rgba, FILE* f, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The fastest zlib level with the one cheap filter that still shrinks
    // flat art well.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePngFast(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    // libpng wants bytes in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(rgba, SDL_FreeSurface);
    std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    const std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" +
                            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    bool ok = false;
    {
        File f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return false;
        ok = encodePng(rgba, f.get(), rows.data()) && std::fflush(f.get()) == 0 && !std::ferror(f.get());
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace core
