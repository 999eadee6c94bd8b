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

// What a look at a file's start and end (never its pixels) tells.
struct FileCheck {
    bool found = false;  // the file exists and could be opened
    Header header;
    // Why the file should not be decoded ("it declares 30000 x 30000
    // pixels", "it is cut short"), or empty.
    std::string refusal;
    // Found, not refused, of `format` and of a size the header gives: a
    // texture can be laid out now and its pixels decoded later.
    bool usable(Format format) const {
        return found && refusal.empty() && header.format == format && header.width > 0 && header.height > 0;
    }
};

// Reads only the file's start and end.
FileCheck checkFile(const std::string& path);
// checkFile(path).refusal: empty for a missing file (the decoder says so).
std::string refusalForFile(const std::string& path);

// Size an SVG declares: width/height, else the viewBox; {0, 0} when it
// declares none or an unusable one (not a number, not above 0, past
// kMaxSide times four).
Vec2 svgDeclaredSize(std::string_view text);

}  // namespace core::picture
