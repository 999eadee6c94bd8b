/*
 * Splits label markup into spans of equal style and reads colour values. parseRichText scans from
 * left to right, appends the literal text before each "<" and offers what follows, up to the next
 * ">", to applyTag. That pushes or pops the stacks in State, and append stamps the tops of the
 * stacks on the next piece of text. A tag left open stays in force to the end of the text.
 */
#include "core/ui/RichText.h"

#include <charconv>

#include "core/ui/FontLibrary.h"

namespace core::ui {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},   {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},
    {"black", 0x000000}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"grey", 0x808080}, {"gray", 0x808080},   {"lime", 0x00FF00},
};

// The whole string must be hex digits: an empty string, a trailing character or a value above 32
// bits gives nullopt.
std::optional<uint32_t> hexValue(std::string_view s) {
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// One stack per kind, so nested tags return to the outer value, and tags of different kinds may
// overlap: in <b>x<i>y</b>z</i> the z is italic only.
struct State {
    std::vector<int> bold, italic;  // open tag counts as stacks
    std::vector<Color> colors;
    std::vector<int> sizes;
    int style() const { return (bold.empty() ? 0 : StyleBold) | (italic.empty() ? 0 : StyleItalic); }
};

// Tries to apply the tag `tag` (without brackets). False: not a tag we know.
bool applyTag(std::string_view tag, State& st) {
    // Tags match exactly, so "B" or "b " is unknown. A closing tag fails when its own stack is
    // empty, and the caller then shows it as text.
    if (tag == "b") return st.bold.push_back(1), true;
    if (tag == "i") return st.italic.push_back(1), true;
    if (tag == "/b") return st.bold.empty() ? false : (st.bold.pop_back(), true);
    if (tag == "/i") return st.italic.empty() ? false : (st.italic.pop_back(), true);
    if (tag == "/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
    if (tag == "/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        auto c = parseColor(tag.substr(6));
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        auto v = tag.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // Accepts 1..1000 with nothing after the digits; "12px" stops before the end and is
        // refused.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return false;
        st.sizes.push_back(n);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Color> parseColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        auto hex = hexValue(v.substr(1));
        if (!hex) return std::nullopt;
        // The length counts the "#". #FF000080 splits into 0xFF0000 by the shift and an alpha of
        // 128 / 255; other lengths such as #FFF are refused.
        if (v.size() == 7) return Color::hex(*hex);
        if (v.size() == 9) return Color::hex(*hex >> 8, (*hex & 0xFF) / 255.f);
        return std::nullopt;
    }
    for (const auto& n : kNamedColors)
        if (v == n.name) return Color::hex(n.rgb);
    return std::nullopt;
}

std::vector<TextSpan> parseRichText(std::string_view text, bool rich) {
    std::vector<TextSpan> out;
    if (!rich) {
        if (!text.empty()) out.push_back({std::string(text), 0, std::nullopt, std::nullopt});
        return out;
    }
    State st;
    // Joins a piece to the previous span when style, colour and size are equal, so "a<b></b>c" and
    // text around a rejected "<" stay one span.
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        std::optional<Color> c = st.colors.empty() ? std::nullopt : std::optional<Color>(st.colors.back());
        std::optional<int> s = st.sizes.empty() ? std::nullopt : std::optional<int>(st.sizes.back());
        if (!out.empty() && out.back().style == st.style() && out.back().color == c && out.back().size == s)
            out.back().text += piece;
        else
            out.push_back({std::string(piece), st.style(), c, s});
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, lt - i));
        const size_t gt = text.find('>', lt + 1);
        if (gt != std::string_view::npos && applyTag(text.substr(lt + 1, gt - lt - 1), st)) {
            i = gt + 1;
        } else {
            // Steps past the "<" alone, so a real tag further on is still found: in "1 < 2
            // <b>x</b>" the first try is " 2 <b", which fails, and the scan then reaches "<b>".
            append("<");
            i = lt + 1;
        }
    }
    return out;
}

}  // namespace core::ui
