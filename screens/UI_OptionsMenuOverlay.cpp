/*
 * Builds the options menu as a slide-in panel and opens the overlay or screen behind its rows.
 * Build collects the rows whose scenes are available, lets SlideInMenuLayout create them, and
 * stores the buttons this class handles itself. WireOwnButtons attaches handlers to those that
 * were stored, and TakePositions copies the marker positions into the slide.
 */
#include "screens/UI_OptionsMenuOverlay.h"

#include "core/Engine.h"
#include "round/GameControllerScript.h"
#include "screens/UI_PauseScreenOverlay.h"
#include "screens/UI_ViewUnlocks.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
// The engine test comes first because core::engine() is reached only when an engine exists;
// without one, the optional rows are left out.
bool Registered(const char* scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }
}  // namespace

void UI_OptionsMenuOverlay::WireOwnButtons() {
    if (buttonClearSave) UIHelper::AddButton(buttonClearSave, [this](core::GameObject* go) { ClearLevelsPressed(go); });
    if (buttonLanguage) UIHelper::AddButton(buttonLanguage, [this](core::GameObject* go) { LanguagePressed(go); });
    if (buttonSoundControls)
        UIHelper::AddButton(buttonSoundControls, [this](core::GameObject* go) { SoundControlsPressed(go); });
}

void UI_OptionsMenuOverlay::TakePositions() {
    // A missing marker leaves the slide's current position for that end unchanged.
    if (sliderOnMarkerGO) slide.onPosition = sliderOnMarkerGO->localPosition();
    if (sliderMarkerGO) slide.offPosition = sliderMarkerGO->localPosition();
}

void UI_OptionsMenuOverlay::ClearLevelsPressed(core::GameObject*) { StartOverlay(SceneNames::kClearSaveGameOverlay); }

// The languages and the sound and controls screens replace the current one
// (the back key or a choice comes back to it); the menu closes first, so no
// overlay is left on the navigator's stack.
void UI_OptionsMenuOverlay::LanguagePressed(core::GameObject*) { CloseAndStartScreen(SceneNames::kLanguages); }

void UI_OptionsMenuOverlay::SoundControlsPressed(core::GameObject*) { CloseAndStartScreen(SceneNames::kOptions); }

void UI_OptionsMenuOverlay::CloseAndStartScreen(const char* screen) {
    // Tested before anything closes, so a press that comes while buttons are blocked leaves the
    // menu as it is.
    if (!GlobalUIController::canPressButton) return;
    PopOverlayPressed(nullptr);
    // The state is set to closed at once, without waiting for a slide-out, because the new screen
    // starts on the next line.
    slide.state = SlideInPanel::kClosed;
    GlobalUIController::StartScreen(screen, 0.3f, true);
}

// One overlay scene serves two menus: the pause menu while a round is paused, this one otherwise.
// The choice is made when the scene is built.
void UI_OptionsMenuOverlay::BuildControlsOverlayScene(core::Scene& scene) {
    if (GameControllerScript::isPaused) UI_PauseScreenOverlay::Build(scene);
    else Build(scene);
}

void UI_OptionsMenuOverlay::Build(core::Scene& scene) {
    using Row = SlideInMenuLayout::Row;
    using D = MenuLook::Disc;
    MenuScene::Overlay<UI_OptionsMenuOverlay>(scene, {"UI_OptionsMenuOverlay"}, [](UI_OptionsMenuOverlay& o, const MenuScene::Frame& f) {
        // Four rows are always present; languages, sound controls and help are added only if their
        // scenes are registered, which gives seven at most.
        std::vector<Row> rows{{"buttonControls", "sprites/ui/icon_settings.svg", D::Blue, "loctxt_settings"}};
        if (Registered(SceneNames::kLanguages)) rows.push_back({"buttonLanguage", "sprites/ui/icon_language.svg", D::Teal, "loctxt_language"});
        if (Registered(SceneNames::kOptions))
            rows.push_back({"buttonSoundControls", "sprites/ui/icon_tilt.svg", D::Blue, "loctxt_sound_controls"});
        rows.push_back({"buttonAwards", "sprites/ui/icon_awards.svg", D::Orange, "loctxt_awards"});
        if (Registered(SceneNames::kHelpOverlay)) rows.push_back({"buttonHelp", "sprites/ui/icon_help.svg", D::Green, "loctxt_help"});
        rows.push_back({"buttonCredits", "sprites/ui/icon_credits.svg", D::Purple, "loctxt_credits"});
        rows.push_back({"buttonClearSave", "sprites/ui/icon_trash.svg", D::Red, "loctxt_clear_save"});
        const auto parts = SlideInMenuLayout::Build(f, o, "loctxt_options", rows);
        o.TakeParts(parts);
        o.sliderOnMarkerGO = parts.sliderOnMarkerGO;
        // Matched by name and not by index, since the optional rows shift the positions: clear
        // save is at index 3 with none of them and at 6 with all three. A button whose row was
        // left out stays null, and WireOwnButtons skips it.
        for (core::ui::Button* b : parts.rows) {
            if (b->gameObject().name() == "buttonLanguage") o.buttonLanguage = b;
            else if (b->gameObject().name() == "buttonClearSave") o.buttonClearSave = b;
            else if (b->gameObject().name() == "buttonSoundControls") o.buttonSoundControls = b;
        }
        // Development builds: the progress page, in the corner facing the close button.
        auto& unlocks = MenuLook::RoundButton(*parts.sliderGO, "buttonUnlocks", "sprites/ui/icon_gallery.svg",
                                              {{0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 30}, {130, 130}});
        unlocks.gameObject().addComponent<UI_UnlocksButton>().buttonUnlocks = &unlocks;
    });
}
