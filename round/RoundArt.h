#pragma once
// RoundArt: the round's palette and the helpers its templates use to put
// sprites and number labels on objects.
//
// Picture names come from the tuning asset (dauber marks, powerup icons,
// the plain ball) or from the templates (the round's vector sprites under
// "sprites/round/"). Names of pictures not shipped as such are mapped onto
// the round's vector sprites, so the asset's names keep working while the
// pictures are the vector art.
//
// Stateless; textures are cached by the Renderer. Without a renderer (a bare
// test) pictures load as empty textures, which draw nothing.
#include <string>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "progress/BingoGlobalDatabase.h"
#include "round/SpriteLabel.h"

namespace RoundArt {

// Column colours of B I N G O (the ball tints and the board's lit numbers).
core::Color ColumnBase(int column);
core::Color ColumnDark(int column);
core::Color ColumnLight(int column);
inline const core::Color kInk = core::Color::hex(0x3B2A5A);
inline const core::Color kInkSoft = core::Color::hex(0x6B5A8A);
inline const core::Color kBrand = core::Color::hex(0x6A3FD6);
inline const core::Color kBrandDeep = core::Color::hex(0x40208F);
inline const core::Color kGold = core::Color::hex(0xFFC93C);
inline const core::Color kCream = core::Color::hex(0xFFF8EC);
// Uncalled numbers on the board's dark sockets.
inline const core::Color kBoardUnlitNumber = core::Color::hex(0xD3C6F5);
// A daubed cell's number stays readable through the translucent mark over it.
inline constexpr float kDaubedNumberAlpha = 0.8f;
inline constexpr float kDauberMarkAlpha = 0.5f;

// WCAG contrast ratio of two opaque colours (1 ... 21).
float ContrastRatio(core::Color a, core::Color b);
// `top` drawn with its alpha over the opaque `under`.
core::Color Over(core::Color top, core::Color under);
// White or ink, whichever has the higher contrast on `background`.
core::Color ReadableTextOn(core::Color background);
// A tint for a grey picture of mean brightness `shade` (the board's lit chip)
// and the text colour that reads on it at 4.5:1 or better: the tint itself
// when it allows that, else darkened (for white text) or lightened (for
// ink) just enough.
struct ReadableTint {
    core::Color tint;
    core::Color text;
};
ReadableTint ReadableTintFor(core::Color tint, float shade);

core::Color ToColor(const ColorRGBA& c);

// Content path of a picture name (see the header comment).
std::string ResolveSprite(const std::string& name);
// The picture rasterised at w x h (0: its own size); empty without a renderer.
core::Texture LoadSprite(const std::string& name, int w = 0, int h = 0);
// While set, pictures load as empty textures: rounds that are played without
// being drawn (auto-play) skip every picture lookup.
inline bool skipPictures = false;

// A child object named `name` with a sprite of the picture drawn at
// `size` design pixels (the picture is rasterised at `rasterScale` times that).
core::SpriteRenderer& AddSprite(core::GameObject& parent, const std::string& name, const std::string& picture,
                                core::Vec2 size, int sortingOrder, float rasterScale = 1.f);
// A child object named `name` with a number label.
SpriteLabel& AddLabel(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                      core::Color color, int sortingOrder);

// A sprite's picture shown or hidden (the object stays as it is).
void SetShown(core::Drawable* d, bool shown);
bool IsShown(const core::Drawable* d);

}  // namespace RoundArt
