#pragma once
// RichText: the markup labels understand:
//   <b>..</b>  <i>..</i>  <color=#RRGGBB>..</color> (also #RRGGBBAA and a few
//   names such as "red")  <size=N>..</size> (N pixels)
// Tags nest. A tag that is malformed, unknown, or closes nothing is shown as
// written, so a stray "<" in a translation still displays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace core::ui {

struct TextSpan {
    std::string text;
    int style = 0;                // FontStyle bits
    std::optional<Color> color;   // none: the label's colour
    std::optional<int> size;      // none: the label's size
};

// `rich` false returns the whole text as one plain span.
std::vector<TextSpan> parseRichText(std::string_view text, bool rich = true);
// Parses "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<Color> parseColor(std::string_view value);

}  // namespace core::ui
