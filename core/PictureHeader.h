#pragma once
// PictureHeader: what a picture file says about itself before anything is
// decoded — its format, its declared size and whether it ends the way its
// format must end — so a small file that claims 30000 x 30000 pixels is
// refused before the decoder reserves gigabytes, and a cut file is named
// instead of being drawn half.
//
// Plain functions over bytes; thread-safe (the content workers use them).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Math.h"

namespace core::picture {

enum class Format { Unknown, Png, Jpeg, Svg };

struct Header {
    Format format = Format::Unknown;
    int width = 0, height = 0;  // 0: the header does not say
    bool complete = false;      // ends as its format requires (PNG IEND, JPEG EOI, SVG </svg>)
};

// Largest side a picture may declare; the game's largest art is 2048.
inline constexpr int kMaxSide = 4096;
// Largest picture file read at all.
inline constexpr size_t kMaxFileBytes = 32u << 20;

// `head` is the start of the file, `tail` its last bytes (may overlap or be
// the same text when the file is small).
Header readHeader(std::string_view head, std::string_view tail);

// Why the file should not be decoded ("it declares 30000 x 30000 pixels",
// "it is cut short"), or empty. Reads only its start and end.
std::string refusalForFile(const std::string& path);

// Size an SVG declares: width/height, else the viewBox; {0, 0} when it
// declares none or an unusable one (not a number, not above 0, past
// kMaxSide times four).
Vec2 svgDeclaredSize(std::string_view text);

}  // namespace core::picture
