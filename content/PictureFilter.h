#pragma once
// PictureFilter: the gallery's picture effects, each a CPU pass over RGBA
// pixels (row-major, 4 bytes a pixel, alpha kept). They run on the main
// thread when a player picks an effect, so each pass is a single sweep (or
// two for the blur) over a 960 x 960 picture and stays well inside a frame.
//
// Ownership: stateless; the caller owns the pixels.
#include <array>
#include <cstdint>
#include <span>

class PictureFilter {
public:
    enum class Kind { Greyscale, Sepia, Comic, Pixelate, Vignette, SoftBlur, ColourSwap, Count };
    static constexpr int kCount = static_cast<int>(Kind::Count);

    struct Info {
        Kind kind;
        const char* nameKey;  // string-table key of the effect's name
    };
    // In the order the effect buttons show them (after "no effect").
    static const std::array<Info, kCount>& All();
    static const char* NameKey(Kind kind);

    // Filters `rgba` (w x h pixels) in place. A buffer smaller than w x h x 4
    // or an empty picture is left untouched and returns false.
    static bool Apply(Kind kind, std::span<uint8_t> rgba, int w, int h);
};
