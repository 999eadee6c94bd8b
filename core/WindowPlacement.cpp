/*
 * Writes a window placement as text, reads it back and fits it to the displays present. Parsing
 * checks the form only; sizes and positions out of range are left to fitToDisplays.
 */
#include "core/WindowPlacement.h"

#include <algorithm>
#include <charconv>

namespace core {

std::string toText(const WindowPlacement& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.width) + "," +
           std::to_string(p.height) + "," + (p.fullscreen ? "1" : "0");
}

std::optional<WindowPlacement> parseWindowPlacement(std::string_view text) {
    int v[5];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 5; ++i) {
        auto [next, ec] = std::from_chars(p, end, v[i]);
        if (ec != std::errc()) return std::nullopt;
        p = next;
        if (i < 4) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
    }
    // Nothing may follow the fifth number, so even a trailing newline makes the text invalid.
    if (p != end || (v[4] != 0 && v[4] != 1)) return std::nullopt;
    return WindowPlacement{v[0], v[1], v[2], v[3], v[4] == 1, false};
}

WindowPlacement fitToDisplays(WindowPlacement p, const std::vector<DisplayBounds>& displays) {
    int maxW = 16384, maxH = 16384;
    if (!displays.empty()) {
        maxW = maxH = 0;
        for (const auto& d : displays) {
            maxW = std::max(maxW, d.w);
            maxH = std::max(maxH, d.h);
        }
    }
    // The inner max keeps the clamp's bounds in order when the largest display is smaller than the
    // minimum.
    p.width = std::clamp(p.width, kMinWindowWidth, std::max(kMinWindowWidth, maxW));
    p.height = std::clamp(p.height, kMinWindowHeight, std::max(kMinWindowHeight, maxH));
    // The title bar must be reachable: some 64 x 32 pixels of the window's
    // top edge lie on a display.
    const bool reachable = std::any_of(displays.begin(), displays.end(), [&](const DisplayBounds& d) {
        // On a display 1920 wide at 0,0, a window 540 wide counts as reachable for x from -476 to
        // 1856. With no displays listed the window is centred.
        return p.x + p.width - 64 >= d.x && p.x + 64 <= d.x + d.w && p.y >= d.y && p.y + 32 <= d.y + d.h;
    });
    if (!reachable) p.centred = true;
    return p;
}

}  // namespace core
