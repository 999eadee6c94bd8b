/*
 * Builds buttons, panels, sliders and captions out of sprites, text and components under a parent
 * the caller supplies. The builders lean on each other: RowButton gets its disc from IconDisc,
 * while PillButton and Panel get their captions from FaceLabel. Sizes inside a part are worked out
 * from the place or scale passed in, once, at build time. The one piece that runs afterwards is
 * SliderFill, which copies a slider's value to its fill picture.
 */
#include "screens/MenuLook.h"

#include "ui/ButtonAnimator.h"

using namespace core::ui;

namespace MenuLook {
namespace {
// Crops the slider's fill picture to its value (stretching it would squash
// its rounded ends).
class SliderFill : public core::Component {
public:
    Slider* slider = nullptr;
    Image* fill = nullptr;
    void update(float) override {
        // Polled on each update, so the fill follows the value whether a drag or code changed it,
        // with no listener to register.
        if (slider && fill) fill->fillAmount = slider->normalizedValue();
    }
};

const char* PillSprite(Pill p) {
    switch (p) {
        case Pill::Green: return "sprites/ui/button_green.svg";
        case Pill::Blue: return "sprites/ui/button_blue.svg";
        case Pill::Orange: return "sprites/ui/button_orange.svg";
        case Pill::Red: return "sprites/ui/button_red.svg";
    }
    // Reached just by a value cast from outside the enum; a new colour needs its own case above or
    // it shows up green.
    return "sprites/ui/button_green.svg";
}

const char* DiscSprite(Disc d) {
    switch (d) {
        case Disc::Blue: return "sprites/ui/icon_disc_blue.svg";
        case Disc::Green: return "sprites/ui/icon_disc_green.svg";
        case Disc::Orange: return "sprites/ui/icon_disc_orange.svg";
        case Disc::Red: return "sprites/ui/icon_disc_red.svg";
        case Disc::Purple: return "sprites/ui/icon_disc_purple.svg";
        case Disc::Teal: return "sprites/ui/icon_disc_teal.svg";
    }
    // The same fallback as in PillSprite, here to blue.
    return "sprites/ui/icon_disc_blue.svg";
}

// The panel art's rounded corner with its rim and lip, in SVG pixels.
constexpr float kPanelBorder = 110;
// Panel passes -80 - 20 = -100 as the header's top offset, which lifts the ribbon over the panel's
// edge.
constexpr float kHeaderOverlap = 80;
}  // namespace

Text& FaceLabel(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                const Place& place) {
    auto& label = build::text(parent, name, text, fontSize, place);
    // One line, shrunk to fit: long German or Hungarian words never wrap.
    label.shrinkToFit = true;
    label.horizontalOverflow = HorizontalWrapMode::Overflow;
    // The floor for shrinking is half the asked size in whole numbers: 44 may go down to 22, and
    // 45 also to 22.
    label.resizeTextMinSize = fontSize / 2;
    label.effect = TextEffect::Shadow;
    label.effectColor = core::Color(0, 0, 0, 0.28f);
    label.effectDistance = {0, 4};
    return label;
}

// Everything scales together: at 0.5 the pill is 210 x 75 and its label size 22. The label size is
// cut to a whole number, so 0.7 gives 30 and not 30.8. An empty label adds no text child at all,
// so there is then no "label" object to look up.
Button& PillButton(core::GameObject& parent, const std::string& name, Pill colour, core::Vec2 anchor, float scale,
                   const std::string& label, core::Vec2 offset) {
    const core::Vec2 size{420 * scale, 150 * scale};
    auto& b = build::button(parent, name, PillSprite(colour), Place::at(anchor, size, offset));
    // The face is centred 69 of 150 down, above the 12-pixel lip.
    if (!label.empty())
        FaceLabel(b.gameObject(), "label", label, static_cast<int>(44 * scale), Place::fill(36 * scale, 6 * scale, 36 * scale, 22 * scale));
    b.gameObject().addComponent<ButtonAnimator>();
    return b;
}

Button& RoundButton(core::GameObject& parent, const std::string& name, const std::string& icon, const Place& place) {
    auto& b = build::button(parent, name, "sprites/ui/button_round.svg", place);
    if (!icon.empty()) {
        // The icon is sized from the width alone, so the place should be square. At 75 wide, k is
        // 0.5 and the icon is 48 x 48.
        const float k = place.size.x / 150.f;
        build::image(b.gameObject(), "icon", icon, Place::at({0.5f, 70.f / 150.f}, {96 * k, 96 * k})).raycastTarget = false;
    }
    b.gameObject().addComponent<ButtonAnimator>();
    return b;
}

core::GameObject& IconDisc(core::GameObject& parent, const std::string& name, const std::string& icon, Disc disc,
                           const Place& place) {
    auto& d = build::image(parent, name, DiscSprite(disc), place);
    d.raycastTarget = false;
    // The disc's face is centred 58 of 120 down.
    const float k = place.size.x / 120.f;
    // At RowButton's disc size of 108, k is 0.9 and the icon comes to 68.4 pixels. Neither picture
    // is a raycast target, so a disc lying on a button does not catch its taps.
    build::image(d.gameObject(), "icon", icon, Place::at({0.5f, 58.f / 120.f}, {76 * k, 76 * k})).raycastTarget = false;
    return d.gameObject();
}

Button& RowButton(core::GameObject& parent, const std::string& name, const std::string& icon, Disc disc,
                  const std::string& label, const Place& place) {
    auto& row = build::sliced(parent, name, "sprites/ui/row_button.svg", place, 70, 0.5f);
    // The Button goes on the same object as the sliced picture, so the whole row is the button,
    // not just the disc or the label.
    auto& b = row.gameObject().addComponent<Button>();
    IconDisc(row.gameObject(), "disc", icon, disc, Place::topLeft({14, 10}, {108, 108}));
    // The disc ends at 14 + 108 = 122, so a left inset of 140 leaves an 18-pixel gap before the
    // text.
    auto& t = build::text(row.gameObject(), "label", label, 50, Place::fill(140, 4, 30, 22), kInk, TextAnchor::MiddleLeft);
    t.shrinkToFit = true;
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.resizeTextMinSize = 28;
    b.gameObject().addComponent<ButtonAnimator>();
    return b;
}

Slider& VolumeSlider(core::GameObject& parent, const std::string& name, const Place& place) {
    auto& root = build::element(parent, name, place);
    // A taller invisible strip takes the taps.
    build::rect(root, "hitArea", Place::fill(-20, -30, -20, -30), core::Color(0, 0, 0, 0));
    build::image(root, "track", "sprites/ui/slider_track.svg", Place::fill()).raycastTarget = false;
    auto& fill = build::image(root, "fill", "sprites/ui/slider_fill.svg", Place::fill());
    fill.raycastTarget = false;
    // Filled draws part of the picture, counted from the left; SliderFill supplies the fraction.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::Left;
    // The inset of 30 holds the knob's centre inside the groove's ends. The knob is 100 wide, so
    // at either end it sticks out by 50 - 30 = 20 pixels.
    auto& area = build::element(root, "handleSlideArea", Place::fill(30, 0, 30, 0));
    auto& knob = build::image(area, "handle", "sprites/ui/slider_knob.svg", Place::at({0, 0.5f}, {100, 100}));
    knob.raycastTarget = false;
    // The slider stretches the knob's anchors over the groove's height; the
    // knob stands out above and below it.
    knob.rectTransform()->setSizeDelta({100, 100 - place.size.y});
    auto& slider = root.addComponent<Slider>();
    slider.handleRect = knob.gameObject().getComponent<RectTransform>();
    slider.transition = Selectable::Transition::None;
    auto& follow = root.addComponent<SliderFill>();
    // The slider is on the same object as this component and the fill is its child, so these
    // borrowed pointers belong to one subtree.
    follow.slider = &slider;
    follow.fill = &fill;
    return slider;
}

core::GameObject& Panel(core::GameObject& parent, const std::string& name, const Place& place, const std::string& title) {
    auto& panel = build::sliced(parent, name, "sprites/ui/panel.svg", place, kPanelBorder, 0.5f);
    auto& go = panel.gameObject();
    // An empty title leaves out the whole ribbon, not just its text.
    if (!title.empty()) {
        auto& ribbon = build::image(go, "header", "sprites/ui/panel_header.svg", Place::top(-kHeaderOverlap - 20, {760, 180}));
        ribbon.raycastTarget = false;
        auto& t = FaceLabel(ribbon.gameObject(), "title", title, 64, Place::fill(120, 14, 120, 40));
        // Has to come after FaceLabel, which sets its own black shadow colour.
        t.effectColor = kBrandDeep.withAlpha(0.6f);
    }
    return go;
}

Text& RibbonTitle(core::GameObject& parent, const std::string& title, core::Vec2 topLeft) {
    auto& header = build::image(parent, "banner", "sprites/ui/panel_header.svg", Place::topLeft(topLeft, {760, 180}));
    // Built without FaceLabel: the horizontal overflow stays as build::text left it, and the
    // shrink floor is 30 instead of half of 62.
    auto& t = build::text(header.gameObject(), "title", title, 62, Place::fill(150, 18, 150, 40));
    t.shrinkToFit = true;
    t.resizeTextMinSize = 30;
    t.effect = TextEffect::Shadow;
    t.effectColor = core::Color(0.16f, 0.07f, 0.38f, 0.6f);
    t.effectDistance = {0, 4};
    return t;
}

// Returns the label, not the bar. To hide or move the whole hint, act on the label's parent, or
// find the bar by barName.
Text& HintBar(core::GameObject& parent, const std::string& barName, const std::string& name, const std::string& text,
              int fontSize, const Place& place, int minSize) {
    auto& bar = build::sliced(parent, barName, "sprites/ui/toast.svg", place, 60, 0.5f);
    bar.raycastTarget = false;
    // The bar's art leaves its soft shadow below the face: the label sits on the face.
    auto& label = build::text(bar.gameObject(), name, text, fontSize, Place::fill(44, 12, 44, 20));
    label.shrinkToFit = true;
    label.resizeTextMinSize = minSize;
    return label;
}

// Unlike FaceLabel it adds no shadow and does not touch the overflow mode; the shrink floor is
// again half the asked size.
Text& PanelText(core::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                const Place& place, TextAnchor align) {
    auto& t = build::text(parent, name, text, fontSize, place, kInk, align);
    t.shrinkToFit = true;
    t.resizeTextMinSize = fontSize / 2;
    return t;
}

}  // namespace MenuLook
