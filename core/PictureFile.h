#pragma once
// PictureFile: a PNG writer that favours speed over size (what a picture
// file says about itself is core/PictureHeader's part).
//
// writePngFast compresses at zlib's fastest level: screenshots are written
// often (every test shot) and read back rarely. It writes
// through a temporary file renamed over `path`, so readers on other threads
// or in other processes never see half a file.
//
// All functions are thread-safe.
#include <string>

struct SDL_Surface;

namespace core {

bool writePngFast(SDL_Surface* surface, const std::string& path);

}  // namespace core
