/*
 * Presents a Pop_HelpOverlay panel as an overlay. Build spawns it and ties closing to PopOverlay;
 * InitOverlay then has InitScreen set up the pages.
 */
#include "screens/UI_HelpOverlay.h"

#include "core/ui/Button.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/Pop_HelpOverlay.h"
#include "ui/SceneNames.h"

void UI_HelpOverlay::Build(core::Scene& scene) {
    MenuScene::Def def{SceneNames::kHelpOverlay};
    def.dimAlpha = 0;  // the panel brings its own wash
    MenuScene::Overlay<UI_HelpOverlay>(scene, def, [](UI_HelpOverlay& o, const MenuScene::Frame& f) {
        o.panel = &Pop_HelpOverlay::Spawn(f.safeArea);
        o.panel->onClose = [] { GlobalUIController::PopOverlay(); };
        o.controllerBackButtonGO = &o.panel->closeButton->gameObject();
    });
}

void UI_HelpOverlay::InitOverlay() {
    // Both start and the overlay loader can come here, so the flag, raised before the work, keeps
    // the pages from being set up twice.
    if (overlayHasBeenInitialised) return;
    overlayHasBeenInitialised = true;
    InitScreen();
}

void UI_HelpOverlay::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen("Help");
    if (panel) panel->InitAllPages();
}
