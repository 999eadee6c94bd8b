#pragma once
// MenuLook: the building blocks every menu screen and overlay draws with,
// so buttons, panels and captions look the same everywhere: pill buttons
// scaled whole with a shadowed label, round icon buttons, a cream panel
// with a ribbon header, and the palette's ink colours.
//
// Every builder adds the press animation to its buttons. Labels are text
// keys ("loctxt_play") or plain text; the scene's replacer translates keys.
#include <string>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Slider.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"

namespace MenuLook {

inline const core::Color kInk = core::Color::hex(0x3B2A5A);
inline const core::Color kInkSoft = core::Color::hex(0x6B5A8A);
inline const core::Color kGold = core::Color::hex(0xFFC93C);
inline const core::Color kBrand = core::Color::hex(0x6A3FD6);
inline const core::Color kBrandDeep = core::Color::hex(0x40208F);
inline const core::Color kCream = core::Color::hex(0xFFF8EC);

// Pill colours (sprites/ui/button_<colour>.svg).
enum class Pill { Green, Blue, Orange, Red };

// A 420 x 150 pill scaled by `scale`, centred on `centre` of its parent
// (fractions), with its label on the raised face.
core::ui::Button& PillButton(core::GameObject& parent, const std::string& name, Pill colour, core::Vec2 anchor,
                             float scale, const std::string& label, core::Vec2 offset = {});
// A round 150 x 150 button of `side` pixels with a 96 x 96 white icon on
// its face (or none when `icon` is empty).
core::ui::Button& RoundButton(core::GameObject& parent, const std::string& name, const std::string& icon,
                              const core::ui::Place& place);
// A label with the soft drop shadow used on coloured faces.
core::ui::Text& FaceLabel(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                          const core::ui::Place& place);
// The cream dialog panel stretched to `place`, its ribbon header with the
// title over the top edge. Returns the panel's object (content goes in it,
// in the panel's own coordinates).
core::GameObject& Panel(core::GameObject& parent, const std::string& name, const core::ui::Place& place,
                        const std::string& title);
// The ribbon header of an in-scene overlay's board ("banner", 760 x 180 at
// `topLeft` of `parent`) with its shadowed title.
core::ui::Text& RibbonTitle(core::GameObject& parent, const std::string& title, core::Vec2 topLeft);
// Icon disc colours (sprites/ui/icon_disc_<colour>.svg).
enum class Disc { Blue, Green, Orange, Red, Purple, Teal };
// A wide light list button: a coloured disc with a white icon at its left
// end and the label beside it, `width` x 140.
core::ui::Button& RowButton(core::GameObject& parent, const std::string& name, const std::string& icon, Disc disc,
                            const std::string& label, const core::ui::Place& place);
// A coloured disc with a white icon (not a button).
core::GameObject& IconDisc(core::GameObject& parent, const std::string& name, const std::string& icon, Disc disc,
                           const core::ui::Place& place);
// A 0 ... 1 slider of the kit (groove, green fill, knob) in `place` (the
// groove's size; the tap area is taller).
core::ui::Slider& VolumeSlider(core::GameObject& parent, const std::string& name, const core::ui::Place& place);
// A hint over the sky or the meadow: a dark rounded bar `barName` in
// `place` with a white label `name` inside, shrunk to fit (not below
// `minSize`). A bare white label loses its contrast on the pale hills.
core::ui::Text& HintBar(core::GameObject& parent, const std::string& barName, const std::string& name,
                        const std::string& text, int fontSize, const core::ui::Place& place, int minSize);
// Dark text on the cream panel.
core::ui::Text& PanelText(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                          const core::ui::Place& place, core::ui::TextAnchor align = core::ui::TextAnchor::MiddleCenter);

}  // namespace MenuLook
