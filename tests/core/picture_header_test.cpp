// Picture headers are read before any decoding: a small file that claims a
// huge size is refused before the decoder reserves its pixels, and a cut
// file is named rather than drawn half.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "core/PictureHeader.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using core::picture::Format;

// Builds small PNG, JPEG and SVG files in memory and checks what the header reader says of them.
// Each table row is read from its bytes through readHeader and again from a temporary file through
// checkFile and refusalForFile, and the answers must agree. The builders put filler where the
// pixel data belongs, and the PNG's IHDR and IDAT carry a checksum of 0, so the rows without a
// refusal pass only while the reader looks at structure and not at content. The other tests cover
// a missing file, the sizes an SVG declares and the pictures in the content folder.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG's signature, its IHDR with the given size, and (when whole) IEND.
std::string png(uint32_t w, uint32_t h, bool whole = true) {
    std::string s = "\x89PNG\r\n\x1A\n";
    // The five bytes after the size contain zeros, so they need an explicit length; a plain
    // literal would end at the first zero. The chunk length of 13 is 4 + 4 + 5.
    s += be32(13) + "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
    s += be32(20) + "IDAT" + std::string(20, 'x') + be32(0);
    if (whole) s += be32(0) + "IEND" + be32(0xAE426082);
    return s;
}

// A JPEG: SOI, an APP0 block, `metadata` bytes of APP1 blocks (photos carry
// large ones before the frame), a baseline frame header, then (when whole)
// EOI.
std::string jpeg(unsigned w, unsigned h, bool whole = true, size_t metadata = 0) {
    std::string s = "\xFF\xD8\xFF\xE0";
    s += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    // A block's length field has two bytes and counts itself, so one block can hold at most 65533
    // bytes. With 60000 as the step, 150000 bytes become blocks of 60000, 60000 and 30000.
    for (size_t left = metadata; left > 0;) {
        const size_t block = std::min<size_t>(left, 60000);
        s += std::string("\xFF\xE1", 2) + char((block + 2) >> 8) + char((block + 2) & 0xFF) + std::string(block, 'm');
        left -= block;
    }
    // The frame header stores the height before the width. Swapping them would go unseen at 30000
    // x 30000 but fails the 640 x 480 row.
    s += std::string("\xFF\xC0\x00\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) + char(w);
    s += std::string(12, '\x01');
    // The filler holds no 0xFF, so nothing in it can pass for the end marker and a cut file really
    // has none.
    s += std::string("\xFF\xDA\x00\x08", 4) + std::string(200, '\x55');
    if (whole) s += "\xFF\xD9";
    return s;
}

struct Case {
    const char* name;
    std::string bytes;
    Format format;
    int width, height;
    const char* refusal;  // part of the reason; "" = decoded as usual
};
// GoogleTest picks this up by the argument type and prints the row's name in a failure instead of
// its raw bytes.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PictureHeader : public ::testing::TestWithParam<Case> {};

TEST_P(PictureHeader, SizeAndEndAreReadBeforeDecoding) {
    const Case& c = GetParam();
    const auto h = core::picture::readHeader(c.bytes, c.bytes);
    EXPECT_EQ(h.format, c.format);
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);
    TempDir dir("bingo_picture");
    const std::string file = dir.file("picture");
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // checkFile opens the file.
    std::ofstream(file, std::ios::binary) << c.bytes;
    const core::picture::FileCheck check = core::picture::checkFile(file);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.header.format, c.format) << "the file says what its bytes say";
    EXPECT_EQ(check.header.width, c.width);
    EXPECT_EQ(check.header.height, c.height);
    const std::string why = core::picture::refusalForFile(file);
    EXPECT_EQ(why, check.refusal);
    if (*c.refusal) {
        EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    } else {
        EXPECT_EQ(why, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureHeader,
    ::testing::Values(
        Case{"PngSmall", png(64, 32), Format::Png, 64, 32, ""},
        Case{"PngAtTheLimit", png(4096, 4096), Format::Png, 4096, 4096, ""},
        Case{"PngClaimsHuge", png(30000, 30000), Format::Png, 30000, 30000, "30000 x 30000"},
        Case{"PngCut", png(64, 64, false), Format::Png, 64, 64, "cut short"},
        Case{"JpegSmall", jpeg(640, 480), Format::Jpeg, 640, 480, ""},
        Case{"JpegClaimsHuge", jpeg(30000, 30000), Format::Jpeg, 30000, 30000, "30000 x 30000"},
        Case{"JpegCut", jpeg(640, 480, false), Format::Jpeg, 640, 480, "cut short"},
        Case{"JpegAfterLargeMetadata", jpeg(800, 600, true, 150000), Format::Jpeg, 800, 600, ""},
        Case{"SvgWhole", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"><rect/></svg>)", Format::Svg,
             120, 80, ""},
        Case{"SvgViewBox", R"(<svg viewBox="0 0 300 200"><rect/></svg>)", Format::Svg, 300, 200, ""},
        Case{"SvgClaimsHuge", R"(<svg width="30000" height="30000"></svg>)", Format::Svg, 30000, 30000, "30000 x 30000"},
        Case{"SvgCut", R"(<svg width="100" height="100"><rect x="1")", Format::Svg, 100, 100, "cut short"},
        Case{"NotAPicture", "hello", Format::Unknown, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureHeader, AMissingFileIsNotFoundAndNotRefused) {
    TempDir dir("bingo_picture");
    const core::picture::FileCheck check = core::picture::checkFile(dir.file("none.png"));
    EXPECT_FALSE(check.found);
    EXPECT_EQ(check.refusal, "") << "the decoder names a missing file";
    // An empty refusal alone does not make a file usable; it must also have been found.
    EXPECT_FALSE(check.usable(Format::Png));
}

TEST(SvgDeclaredSize, RefusesWhatNoPictureCouldBe) {
    // An unusable width falls back to the viewBox, as the "nan" row shows. 1e39 is beyond the
    // largest float, about 3.4e38, and without a viewBox to fall back on one bad side makes both
    // zero.
    const std::pair<const char*, core::Vec2> cases[] = {
        {R"(<svg width="64" height="32">)", {64, 32}},
        {R"(<svg width="nan" height="32" viewBox="0 0 10 20">)", {10, 20}},
        {R"(<svg width="1e39" height="1e39">)", {0, 0}},
        {R"(<svg width="-5" height="5">)", {0, 0}},
        {R"(<svg viewBox="0,0,48,24">)", {48, 24}},
        {R"(<svg viewBox="0 0 inf 24">)", {0, 0}},
        {R"(<svg)", {0, 0}},
        {"no svg here", {0, 0}},
    };
    for (const auto& [text, want] : cases) {
        const core::Vec2 got = core::picture::svgDeclaredSize(text);
        EXPECT_EQ(got.x, want.x) << text;
        EXPECT_EQ(got.y, want.y) << text;
    }
}

// The header check must never refuse the game's own art.
TEST(PictureHeader, EveryShippedPicturePasses) {
    size_t checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(core::files::contentRoot())) {
        const std::string ext = e.path().extension().string();
        if (ext != ".png" && ext != ".jpg" && ext != ".svg") continue;
        EXPECT_EQ(core::picture::refusalForFile(e.path().string()), "") << e.path();
        ++checked;
    }
    // Without this count, an empty or wrong content folder would pass, since the loop would check
    // nothing.
    EXPECT_GT(checked, 100u);
}

}  // namespace
