/*
 * Builds the shared parts in the overlay's safe area and returns pointers to them, leaving the
 * sliding and the row actions to the caller. The panel's height follows from the number of rows.
 */
#include "screens/SlideInMenuLayout.h"

#include "core/ui/UiBuild.h"

using namespace core::ui;

namespace SlideInMenuLayout {
namespace {
constexpr float kPanelWidth = 880;
constexpr float kRowPitch = 168;
constexpr float kTopPad = 150;
constexpr float kBottomPad = 90;
// Off to the right, clear of the widest safe area.
constexpr float kOffScreen = 1150;
}  // namespace

Parts Build(const MenuScene::Frame& f, UI_Screen_Base& overlay, const std::string& title, const std::vector<Row>& rows) {
    Parts p;
    auto& bg = build::element(f.safeArea, "buttonBackground", Place::fill());
    // An invisible graphic so the tap area takes taps.
    bg.addComponent<Image>().color = core::Color(0, 0, 0, 0);
    p.buttonBackground = &bg.addComponent<Button>();

    // Three rows give 150 + 3 x 168 + 90 = 744.
    const float height = kTopPad + kRowPitch * static_cast<float>(rows.size()) + kBottomPad;
    // The on-screen marker and the panel share this place, so the panel is built at its on
    // position; the off-screen marker differs only in x.
    const Place at = Place::at({0.5f, 0.5f}, {kPanelWidth, height}, {0, 40});
    p.sliderOnMarkerGO = &build::element(f.safeArea, "sliderOnMarkerGO", at);
    p.sliderMarkerGO = &build::element(f.safeArea, "sliderMarkerGO", Place::at({0.5f, 0.5f}, {kPanelWidth, height}, {kOffScreen, 40}));
    auto& panel = MenuLook::Panel(f.safeArea, "sliderGO", at, title);
    p.sliderGO = &panel;
    p.buttonBack = &MenuScene::CloseButton(panel, overlay, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {130, 130}});
    // Tops fall at 150, 318, 486 and so on, leaving 28 between buttons 140 high. The result keeps
    // the order of `rows`, so callers can match buttons by index.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        p.rows.push_back(&MenuLook::RowButton(panel, r.name, r.icon, r.disc, r.label,
                                              Place::top(kTopPad + kRowPitch * static_cast<float>(i), {720, 140})));
    }
    return p;
}

}  // namespace SlideInMenuLayout
