/*
 * Supplies the paused round's variant of the slide-in menu: its rows, the two positions the slide
 * runs between, and the clock it moves by. The sliding itself is left to the base class.
 */
#include "screens/UI_PauseScreenOverlay.h"

#include "core/Engine.h"
#include "core/Time.h"
#include "ui/SceneNames.h"

namespace {
bool Registered(const char* scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }
}  // namespace

void UI_PauseScreenOverlay::TakePositions() {
    // A missing object leaves that end of the slide at the value it already had.
    if (sliderGO) slide.onPosition = sliderGO->localPosition();
    if (sliderMarkerGO) slide.offPosition = sliderMarkerGO->localPosition();
}

float UI_PauseScreenOverlay::FrameTime(float dt) const { return core::hasEngine() ? core::time().unscaledDeltaTime : dt; }

void UI_PauseScreenOverlay::Build(core::Scene& scene) {
    using Row = SlideInMenuLayout::Row;
    using D = MenuLook::Disc;
    MenuScene::Overlay<UI_PauseScreenOverlay>(scene, {"UI_PauseScreenOverlay"}, [](UI_PauseScreenOverlay& o, const MenuScene::Frame& f) {
        std::vector<Row> rows{{"buttonControls", "sprites/ui/icon_settings.svg", D::Blue, "loctxt_settings"},
                              {"buttonAwards", "sprites/ui/icon_awards.svg", D::Orange, "loctxt_awards"}};
        // Help goes in before credits only if its scene is registered, so the menu has four rows
        // with it and three without.
        if (Registered(SceneNames::kHelpOverlay)) rows.push_back({"buttonHelp", "sprites/ui/icon_help.svg", D::Green, "loctxt_help"});
        rows.push_back({"buttonCredits", "sprites/ui/icon_credits.svg", D::Purple, "loctxt_credits"});
        o.TakeParts(SlideInMenuLayout::Build(f, o, "loctxt_options", rows));
    });
}
