/*
 * Copies a surface into RGBA bytes, encodes it as a PNG into a temporary file and renames that
 * over the target. The target is touched only after encoding and flushing have succeeded, so a
 * failed write leaves an earlier file as it was.
 */
#include "core/PictureFile.h"

#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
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

// libpng reports errors by longjmp: nothing here needs unwinding past it.
bool encodePng(SDL_Surface* rgba, FILE* f, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back here with a non-zero value, and the struct is freed below. A null
    // info stops the test before setjmp is reached.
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
    // Rows are stepped by pitch, not width times four, because SDL may pad them. The table lives
    // outside encodePng, where a longjmp could skip its destructor.
    for (int y = 0; y < rgba->h; ++y)
        rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    // Process id and thread hash keep concurrent writers of one path apart. The name stays in the
    // target's directory, so the rename does not cross file systems.
    const std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" +
                            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    bool ok = false;
    {
        File f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return false;
        // Flushing here makes a full disk count as failure before the rename.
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
