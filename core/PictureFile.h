#pragma once
// PictureFile: what the renderer needs of picture files without decoding
// them, and a PNG writer that favours speed over size.
//
// pictureFileSize reads only the header of a PNG or JPEG file, so a texture
// can be laid out (and its pixels left undecoded) until it is first drawn.
// writePngFast compresses at zlib's fastest level: screenshots and the
// rasterised-art cache are written often and read back rarely. It writes
// through a temporary file renamed over `path`, so readers on other threads
// or in other processes never see half a file.
//
// All functions are thread-safe.
#include <optional>
#include <string>

struct SDL_Surface;

namespace core {

struct PictureSize {
    int w = 0, h = 0;
};

std::optional<PictureSize> pictureFileSize(const std::string& path);
bool writePngFast(SDL_Surface* surface, const std::string& path);

}  // namespace core
