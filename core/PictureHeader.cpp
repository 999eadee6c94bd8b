/*
 * Reads format, declared size and completeness from the first and last bytes of a picture, without
 * decoding it. checkFile loads those two pieces and passes them to readHeader, which picks the
 * PNG, JPEG or SVG reader by the opening bytes. Width and height stay 0 when the header does not
 * give them, and checkFile uses that to decide whether a JPEG needs a longer look. It then turns
 * sizes over the limit and missing end marks into a refusal text.
 */
#include "core/PictureHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace core::picture {
namespace {

// The caller must have checked that four bytes follow `at`. The casts to uint8_t stop bytes above
// 0x7F from being sign-extended; 00 00 08 00 gives 2048.
uint32_t be32(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
unsigned be16(std::string_view b, size_t at) { return (unsigned(uint8_t(b[at])) << 8) | unsigned(uint8_t(b[at + 1])); }

// Caps at 2^30, so a huge claim stays a positive int and still fails the kMaxSide test: 4294967295
// becomes 1073741824 instead of -1.
int side(uint64_t v) { return v > 1u << 30 ? 1 << 30 : static_cast<int>(v); }

void readPng(std::string_view head, std::string_view tail, Header& h) {
    h.format = Format::Png;
    // The signature takes 8 bytes, the chunk length 4 and its type 4, which puts the width at 16
    // and the height at 20.
    if (head.size() >= 24 && head.substr(12, 4) == "IHDR") {
        h.width = side(be32(head, 16));
        h.height = side(be32(head, 20));
    }
    // The closing chunk is 12 bytes (length, type, checksum), so its type starts 8 bytes before
    // the end.
    h.complete = tail.size() >= 12 && tail.substr(tail.size() - 8, 4) == "IEND";
}

void readJpeg(std::string_view head, std::string_view tail, Header& h) {
    h.format = Format::Jpeg;
    // Starts behind the two-byte start marker and hops from segment to segment. If `head` ends
    // before a frame header, the size stays 0.
    size_t i = 2;
    while (i + 4 <= head.size()) {
        if (uint8_t(head[i]) != 0xFF) break;
        const uint8_t m = uint8_t(head[i + 1]);
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length field to read.
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        const unsigned len = be16(head, i + 2);
        // The length counts its own two bytes, so less than 2 is malformed. A segment at 2 with
        // length 16 puts the next marker at 2 + 2 + 16 = 20.
        if (len < 2) break;
        // C4, C8 and CC lie in the frame range but do not carry a picture size.
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            // Marker, length and one precision byte come first, so the height is at i + 5 and the
            // width at i + 7.
            if (i + 9 <= head.size()) {
                h.height = static_cast<int>(be16(head, i + 5));
                h.width = static_cast<int>(be16(head, i + 7));
            }
            break;
        }
        if (m == 0xDA) break;  // image data before any frame header
        i += 2 + len;
    }
    // Some writers leave a little padding after the end marker.
    const std::string_view end = tail.substr(tail.size() > 64 ? tail.size() - 64 : 0);
    h.complete = end.find("\xFF\xD9") != std::string_view::npos;
}

// The number in name="..." of the <svg> tag; 0 when absent or not a
// positive finite number.
double svgRawNumber(std::string_view head, std::string_view name) {
    // The leading space keeps stroke-width="2" from being taken for width.
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = head.find(key);
    if (at == std::string_view::npos) return 0.0;
    // The copy gives strtod a terminated string; it stops at the first character that is no
    // number, so "48px" reads as 48.
    const std::string value(head.substr(at + key.size(), 32));
    const double v = std::strtod(value.c_str(), nullptr);
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

float svgNumber(std::string_view head, std::string_view name) {
    const double v = svgRawNumber(head, name);
    // Past 4096 * 4 = 16384 the value counts as absent, and svgDeclaredSize falls back to the
    // viewBox.
    return v <= kMaxSide * 4.0 ? static_cast<float>(v) : 0.f;
}

std::string_view svgTag(std::string_view text) {
    // Cutting the text at the tag's end keeps the width of a child element out of the search.
    const size_t tag = text.find("<svg");
    if (tag == std::string_view::npos) return {};
    const size_t close = text.find('>', tag);
    return text.substr(tag, close == std::string_view::npos ? std::string_view::npos : close - tag);
}

}  // namespace

Vec2 svgDeclaredSize(std::string_view text) {
    const std::string_view head = svgTag(text);
    if (head.empty()) return {};
    Vec2 size{svgNumber(head, "width"), svgNumber(head, "height")};
    // Both sides are needed: with width="100" alone and viewBox="0 0 24 12" the result is 24 x 12.
    if (size.x > 0 && size.y > 0) return size;
    const size_t vb = head.find("viewBox=\"");
    if (vb == std::string_view::npos) return {};
    const std::string box(head.substr(vb + 9, 96));
    float x = 0, y = 0, w = 0, h = 0;
    // "0,0,24,24" stops the first pattern after one number, so the comma form gets its own try.
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4 && std::sscanf(box.c_str(), "%f,%f,%f,%f", &x, &y, &w, &h) != 4)
        return {};
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > kMaxSide * 4.f || h > kMaxSide * 4.f) return {};
    return {w, h};
}

Header readHeader(std::string_view head, std::string_view tail) {
    Header h;
    if (head.size() >= 8 && head.substr(0, 8) == "\x89PNG\r\n\x1A\n") {
        readPng(head, tail, h);
    } else if (head.size() >= 3 && uint8_t(head[0]) == 0xFF && uint8_t(head[1]) == 0xD8 && uint8_t(head[2]) == 0xFF) {
        readJpeg(head, tail, h);
    } else if (head.find("<svg") != std::string_view::npos) {
        h.format = Format::Svg;
        // The raw numbers: a declared size past the limit must show as one.
        const std::string_view tag = svgTag(head);
        const double w = svgRawNumber(tag, "width"), hh = svgRawNumber(tag, "height");
        const Vec2 s = svgDeclaredSize(head);
        // The cap at 1e12 keeps the cast to an integer defined. Fractions round up, so 47.2 gives
        // 48; without a raw width the viewBox decides.
        h.width = w > 0 ? side(static_cast<uint64_t>(std::min(std::ceil(w), 1e12))) : static_cast<int>(std::ceil(s.x));
        h.height = hh > 0 ? side(static_cast<uint64_t>(std::min(std::ceil(hh), 1e12))) : static_cast<int>(std::ceil(s.y));
        h.complete = tail.find("</svg>") != std::string_view::npos;
    }
    return h;
}

FileCheck checkFile(const std::string& path) {
    FileCheck check;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return check;  // missing
    if (size > kMaxFileBytes) {
        check.found = true;
        check.refusal = "it holds " + std::to_string(size) + " bytes";
        return check;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return check;
    check.found = true;
    // Most pictures say their size in the first bytes; the frame header of
    // a JPEG may follow large metadata blocks, so one that has not said it
    // yet is read further.
    auto readHead = [&](uintmax_t limit) {
        std::string head(static_cast<size_t>(std::min<uintmax_t>(size, limit)), '\0');
        // An earlier read may have hit the end of the file, and a stream in a failed state would
        // not read again.
        in.clear();
        in.seekg(0);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        return head;
    };
    std::string head = readHead(16 * 1024);
    if (size > head.size()) {
        const Header first = readHeader(head, {});
        // 256 KB is the furthest a JPEG is searched; if no frame header turns up, the width stays
        // 0 and usable() is false.
        if (first.format == Format::Jpeg && first.width == 0) head = readHead(256 * 1024);
    }
    std::string tail(static_cast<size_t>(std::min<uintmax_t>(size, 1024)), '\0');
    in.clear();
    // The tail is at most the file's size, so a 300-byte file is read from its start.
    in.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<size_t>(in.gcount()));
    const Header& h = check.header = readHeader(head, tail);
    // Size is judged before completeness, so a cut file with a huge claim is refused for the
    // claim. An unknown format gets no refusal and is left to the decoder.
    if (h.width > kMaxSide || h.height > kMaxSide)
        check.refusal = "it declares " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                        " pixels, more than " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
    else if (h.format != Format::Unknown && !h.complete)
        check.refusal = "it is cut short";
    return check;
}

std::string refusalForFile(const std::string& path) { return checkFile(path).refusal; }

}  // namespace core::picture
