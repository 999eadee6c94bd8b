/*
 * Lays out the round's pause panel on its own canvas and connects it to the HUD, which switches it
 * on and off through a hook. Build creates the parts and fills the button pointers; start() then
 * attaches the handlers, so the pointers must be set by that time. Continue, quit and restart
 * first go through HideAndResume, while settings and help open on top and leave the round paused.
 */
#include "screens/UI_Paused.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "round/GameControllerScript.h"
#include "round/HUDControllerScript.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
namespace ui = core::ui;
namespace SN = SceneNames;

// Above the HUD (10) and its tally bursts (12).
constexpr int kPausedOrder = 20;

// An element centred at `centre` (design pixels from the screen's top-left).
ui::Place At(core::Vec2 centre, core::Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

bool SceneExists(const char* name) { return core::hasEngine() && core::engine().scenes().isRegistered(name); }

// A button whose screen or overlay is not in the game stays hidden.
void WireOrHide(core::ui::Button* b, const char* overlay, UIHelper::ButtonFunctionDelegate fn) {
    // Handlers are attached only to a button whose target scene is registered; a null button is
    // skipped.
    if (!b) return;
    const bool available = SceneExists(overlay);
    b->gameObject().setActive(available);
    if (available) UIHelper::AddButton(b, std::move(fn));
}
}  // namespace

UI_Paused& UI_Paused::Build(core::Scene& scene, HUDControllerScript& hud) {
    auto& root = ui::build::canvas(scene, "UI_Paused", kPausedOrder);
    ui::build::rect(root, "dim", ui::Place::fill(), core::Color::hex(0x12082A).withAlpha(0.72f));
    ui::build::image(root, "panel", "sprites/ui/panel.svg", At({540, 1000}, {782, 1054}));
    ui::build::image(root, "header", "sprites/ui/panel_header.svg", At({540, 500}, {680, 161})).raycastTarget = false;
    // Tr runs here, once, so the title keeps the wording of the language in use when the panel was
    // built.
    ui::build::text(root, "title", Tr("loctxt_paused"), 70, At({540, 488}, {560, 90}));
    auto& paused = root.addComponent<UI_Paused>();
    // The pills are 165 high and 200 apart (760, 960, 1160), which leaves a gap of 35 between
    // them.
    auto pill = [&root](const char* name, const char* sprite, const char* key, float y) {
        ui::Button& b = ui::build::button(root, name, sprite, At({540, y}, {462, 165}), Tr(key), 60);
        return &b;
    };
    paused.buttonContinue = pill("buttonContinue", "sprites/ui/button_green.svg", "loctxt_continue", 760);
    paused.buttonRestart = pill("buttonRestart", "sprites/ui/button_blue.svg", "loctxt_restart", 960);
    paused.buttonQuit = pill("buttonQuit", "sprites/ui/button_red.svg", "loctxt_quit", 1160);
    auto round = [&root](const char* name, const char* icon, float x) {
        ui::Button& b = ui::build::button(root, name, "sprites/ui/button_round.svg", At({x, 1370}, {150, 150}));
        // The icon lies on top of the button, so it must not be a raycast target, or it would take
        // the taps meant for the button.
        ui::build::image(b.gameObject(), "icon", icon, ui::Place::topLeft({27, 22}, {96, 96})).raycastTarget = false;
        return &b;
    };
    // 440 and 640 lie 100 to either side of the panel's centre at 540; with a width of 150 the two
    // buttons are 50 apart.
    paused.buttonControls = round("buttonControls", "sprites/ui/icon_settings.svg", 440);
    paused.buttonHelp = round("buttonHelp", "sprites/ui/icon_help.svg", 640);

    hud.pausedContainerScr = &paused;
    hud.pausedContainer = &root;
    // The hook holds a reference to this component, so it may be called only while the panel
    // exists.
    hud.showPausePanel = [&paused](bool show) { show ? paused.Pause() : paused.Unpause(); };
    return paused;
}

void UI_Paused::start() {
    ResetPosition();
    WireOrHide(buttonQuit, SN::kTitle, [this](core::GameObject* go) { QuitPressed(go); });
    // Continue and restart are wired without a check because they need no optional screen.
    UIHelper::AddButton(buttonContinue, [this](core::GameObject* go) { ContinuePressed(go); });
    UIHelper::AddButton(buttonRestart, [this](core::GameObject* go) { RestartPressed(go); });
    WireOrHide(buttonControls, SN::kControlsOverlay, [this](core::GameObject* go) { ControlsPressed(go); });
    WireOrHide(buttonHelp, SN::kHelpOverlay, [this](core::GameObject* go) { HelpPressed(go); });
}

void UI_Paused::Pause() { gameObject().setActive(true); }

void UI_Paused::Unpause() { gameObject().setActive(false); }

// Shared first step of continue, quit and restart. The panel is hidden through the HUD's pointer;
// without a HUD or container that is skipped, and the pause is toggled all the same.
void UI_Paused::HideAndResume() {
    if (HUDControllerScript* hud = HUDControllerScript::Script(); hud && hud->pausedContainer)
        hud->pausedContainer->setActive(false);
    GameControllerScript::TogglePause();
}

void UI_Paused::ContinuePressed(core::GameObject*) { HideAndResume(); }

void UI_Paused::QuitPressed(core::GameObject*) {
    // The pause is lifted before the title is requested, so the round is not left paused behind
    // the screen change.
    HideAndResume();
    GlobalUIController::ResetStack("");
    GlobalUIController::StartScreen(SN::kTitle, 0.3f, true);
}

void UI_Paused::RestartPressed(core::GameObject*) {
    HideAndResume();
    // The round scene that is running: a developer start from the four-card
    // scene must come back as four cards, not as the two-card scene's start
    // (which would also rewrite the saved quest path).
    std::string scene = SN::kRound;
    // Without an engine, without an active scene, or with a scene of another name, the restart
    // falls back to kRound.
    if (core::hasEngine())
        if (core::Scene* active = core::engine().scenes().activeScene(); active && active->name() == SceneNames::kRound4Cards)
            scene = SceneNames::kRound4Cards;
    GlobalUIController::StartScreen(scene, 0.3f, true);
}

// No HideAndResume here: the panel stays up and the round stays paused under the overlay.
void UI_Paused::ControlsPressed(core::GameObject*) { StartOverlay(SN::kControlsOverlay); }

void UI_Paused::HelpPressed(core::GameObject*) { StartOverlay(SN::kHelpOverlay); }
