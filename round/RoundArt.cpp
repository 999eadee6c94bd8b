/*
 * Turns the picture names and colours the round is given into sprites, labels and readable tints.
 * A picture goes from AddSprite through LoadSprite to ResolveSprite, which settles the content
 * path, and then to the renderer. The colour helpers build on each other: luminance gives the
 * contrast ratio, the ratio picks white or ink, and ReadableTintFor shifts a tint until that text
 * reads on it. The state kept here is the table of resolved names.
 */
#include "round/RoundArt.h"

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "core/Engine.h"
#include "core/Files.h"

namespace RoundArt {
namespace {
struct ColumnColours {
    uint32_t base, light, dark;
};
// B blue, I red, N green, G amber, O purple (tools/palette.json).
constexpr ColumnColours kColumns[5] = {
    {0x2C6BDD, 0x8BAEEC, 0x204D9F}, {0xFF7884, 0xFFB5BB, 0xB8565F}, {0x138A43, 0x7DBF98, 0x0E6330},
    {0xFFB627, 0xFFD788, 0xB8831C}, {0x7B3FCC, 0xB695E3, 0x592D93},
};
// Wraps any column into 0 ... 4, negative ones too: -1 % 5 is -1 in C++, and adding 5 before the
// second modulo gives 4.
const ColumnColours& Column(int c) { return kColumns[(c % 5 + 5) % 5]; }

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "Powerups/extra_key_board.png" -> "extra_key".
std::string PowerupKey(const std::string& name) {
    // The caller must have checked the "Powerups/" prefix, since it is cut by length alone and
    // substr throws on a shorter name.
    std::string stem = name.substr(std::strlen("Powerups/"));
    const size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.resize(dot);
    for (const char* suffix : {"_board", "_small", "_large"}) {
        const size_t n = std::strlen(suffix);
        // The size test keeps a stem that is nothing but a suffix from becoming empty; at most one
        // suffix is removed.
        if (stem.size() > n && stem.compare(stem.size() - n, n, suffix) == 0) {
            stem.resize(stem.size() - n);
            break;
        }
    }
    return stem;
}
}  // namespace

core::Color ColumnBase(int column) { return core::Color::hex(Column(column).base); }
core::Color ColumnDark(int column) { return core::Color::hex(Column(column).dark); }
core::Color ColumnLight(int column) { return core::Color::hex(Column(column).light); }

core::Color ToColor(const ColorRGBA& c) { return {c.r, c.g, c.b, c.a}; }

namespace {
float Luminance(core::Color c) {
    // Undoes the sRGB curve, as the channel weights below hold for linear light only.
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
}  // namespace

float ContrastRatio(core::Color a, core::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the divisor above zero. White on black gives 1.05 / 0.05 = 21, equal colours
    // give 1, and the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

core::Color Over(core::Color top, core::Color under) {
    // An alpha of 0 leaves the under colour and 1 gives the top one. The result is opaque, which
    // ContrastRatio needs because it ignores alpha.
    const core::Color mixed = core::Color::lerp(under, top, top.a);
    return mixed.withAlpha(1.f);
}

core::Color ReadableTextOn(core::Color background) {
    const core::Color white = core::Color::white();
    return ContrastRatio(white, background) >= ContrastRatio(kInk, background) ? white : kInk;
}

ReadableTint ReadableTintFor(core::Color tint, float shade) {
    constexpr float kTarget = 5.f;  // over 4.5, for the gloss on the picture
    const auto shaded = [shade](core::Color c) { return core::Color{c.r * shade, c.g * shade, c.b * shade, 1}; };
    // The text colour is chosen once, from the starting tint, and kept, so the loop moves the tint
    // in one direction only. Contrast is measured on the shaded tint, the colour that is seen on
    // the grey picture.
    ReadableTint out{tint, ReadableTextOn(shaded(tint))};
    const bool whiteText = out.text == core::Color::white();
    // Ends at the target or after 20 steps, whichever comes first. Twenty darkening steps leave
    // 0.94^20, about 29%, of each channel. The mix changes alpha as well, so the caller's alpha is
    // put back each time.
    for (int step = 0; step < 20 && ContrastRatio(out.text, shaded(out.tint)) < kTarget; ++step)
        out.tint = whiteText ? core::Color::lerp(out.tint, core::Color::hex(0x000000), 0.06f).withAlpha(tint.a)
                             : core::Color::lerp(out.tint, core::Color::white(), 0.08f).withAlpha(tint.a);
    return out;
}

namespace {
std::string ResolveSpriteUncached(const std::string& name) {
    // A file shipped under the asset's own name wins over the mapping, so this test has to come
    // first.
    if (core::files::exists(core::files::contentPath(name))) return name;
    int quest = 0, number = 0;
    if (std::sscanf(name.c_str(), "Daubers/quest%d_dauber_%d.png", &quest, &number) == 2 && quest >= 1 &&
        number >= 1) {
        char buf[64];
        // Numbers run on from quest to quest, 20 to each: quest 2, dauber 3 becomes (2 - 1) * 20 +
        // 3 = 23, "dauber_23.svg".
        std::snprintf(buf, sizeof buf, "sprites/round/dauber_%02d.svg", (quest - 1) * 20 + number);
        return buf;
    }
    if (StartsWith(name, "Powerups/")) return "sprites/round/powerup_" + PowerupKey(name) + ".svg";
    if (StartsWith(name, "Balls/ball_plain")) return "sprites/round/ball_body.svg";
    return name;
}
}  // namespace

std::string ResolveSprite(const std::string& name) {
    if (name.empty()) return name;
    // The content folder is read-only, so each name is looked up on disk once.
    static std::unordered_map<std::string, std::string> resolved;
    auto it = resolved.find(name);
    if (it == resolved.end()) it = resolved.emplace(name, ResolveSpriteUncached(name)).first;
    return it->second;
}

core::Texture LoadSprite(const std::string& name, int w, int h) {
    // hasEngine is asked before engine() is touched, so rounds without an engine get an empty
    // texture here.
    if (name.empty() || skipPictures || !core::hasEngine()) return {};
    auto* renderer = core::engine().system<core::Renderer>();
    if (!renderer || !renderer->ok()) return {};
    return renderer->loadTexture(ResolveSprite(name), w, h);
}

core::SpriteRenderer& AddSprite(core::GameObject& parent, const std::string& name, const std::string& picture,
                                core::Vec2 size, int sortingOrder, float rasterScale) {
    auto& go = parent.addChild(name);
    auto& sr = go.addComponent<core::SpriteRenderer>();
    // Rasterised larger or smaller than drawn: a 320 px dial at a scale of 1.5 becomes a 480 px
    // texture that is still shown at 320.
    sr.texture = LoadSprite(picture, static_cast<int>(size.x * rasterScale), static_cast<int>(size.y * rasterScale));
    sr.size = size;
    sr.sortingOrder = sortingOrder;
    return sr;
}

SpriteLabel& AddLabel(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                      core::Color color, int sortingOrder) {
    auto& go = parent.addChild(name);
    auto& label = go.addComponent<SpriteLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.sortingOrder = sortingOrder;
    return label;
}

void SetShown(core::Drawable* d, bool shown) {
    // A null drawable is ignored here and counts as hidden in IsShown, so callers need no check of
    // their own.
    if (d) d->setEnabled(shown);
}

bool IsShown(const core::Drawable* d) { return d && d->enabled(); }

}  // namespace RoundArt
