// Arbitrary bytes as the start and end of a picture file: the header
// reader (PNG, JPEG, and the SVG size reader) never reads outside them and
// never reports a size it could not hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first and last bytes as the game reads them from a file.
    const auto h = core::picture::readHeader(bytes.substr(0, 256 * 1024), bytes.substr(size > 1024 ? size - 1024 : 0));
    if (h.width < 0 || h.height < 0) std::abort();
    const core::Vec2 s = core::picture::svgDeclaredSize(bytes);
    if (!(s.x >= 0 && s.y >= 0 && s.x <= core::picture::kMaxSide * 4.f && s.y <= core::picture::kMaxSide * 4.f))
        std::abort();
    return 0;
}
