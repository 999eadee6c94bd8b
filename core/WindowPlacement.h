#pragma once
// WindowPlacement: where the desktop window sits, how big it is and whether
// it fills the screen, as the game remembers it between runs. The text form
// is "x,y,width,height,fullscreen" ("120,80,540,960,0").
//
// fitToDisplays() makes a remembered placement safe to apply: a size below
// the smallest playable window or above the largest display is brought into
// range, and a position that would put the window's title bar off every
// display (a monitor that has gone) centres it instead.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace core {

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 540, height = 960;
    bool fullscreen = false;
    bool centred = false;  // no position: let the window manager centre it

    bool operator==(const WindowPlacement&) const = default;
};

std::string toText(const WindowPlacement& p);
// nullopt for anything that is not five comma-separated integers.
std::optional<WindowPlacement> parseWindowPlacement(std::string_view text);

struct DisplayBounds {
    int x, y, w, h;
};
inline constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;
WindowPlacement fitToDisplays(WindowPlacement p, const std::vector<DisplayBounds>& displays);

}  // namespace core
