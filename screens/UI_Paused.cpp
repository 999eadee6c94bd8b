#include "screens/UI_Paused.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "round/GameControllerScript.h"
#include "round/HUDControllerScript.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
bool SceneExists(const char* name) { return core::hasEngine() && core::engine().scenes().isRegistered(name); }

// A button whose screen or overlay is not in the game stays hidden.
void WireOrHide(core::ui::Button* b, const char* overlay, UIHelper::ButtonFunctionDelegate fn) {
    if (!b) return;
    const bool available = SceneExists(overlay);
    b->gameObject().setActive(available);
    if (available) UIHelper::AddButton(b, std::move(fn));
}
}  // namespace

void UI_Paused::start() {
    ResetPosition();
    WireOrHide(buttonQuit, kTitleScreen, [this](core::GameObject* go) { QuitPressed(go); });
    UIHelper::AddButton(buttonContinue, [this](core::GameObject* go) { ContinuePressed(go); });
    UIHelper::AddButton(buttonRestart, [this](core::GameObject* go) { RestartPressed(go); });
    WireOrHide(buttonControls, kControlsOverlay, [this](core::GameObject* go) { ControlsPressed(go); });
    WireOrHide(buttonHelp, kHelpOverlay, [this](core::GameObject* go) { HelpPressed(go); });
}

void UI_Paused::Pause() { gameObject().setActive(true); }

void UI_Paused::Unpause() { gameObject().setActive(false); }

void UI_Paused::HideAndResume() {
    if (HUDControllerScript* hud = HUDControllerScript::Script(); hud && hud->pausedContainer)
        hud->pausedContainer->setActive(false);
    GameControllerScript::TogglePause();
}

void UI_Paused::ContinuePressed(core::GameObject*) { HideAndResume(); }

void UI_Paused::QuitPressed(core::GameObject*) {
    HideAndResume();
    GlobalUIController::ResetStack("");
    GlobalUIController::StartScreen(kTitleScreen, 0.3f, true);
}

void UI_Paused::RestartPressed(core::GameObject*) {
    HideAndResume();
    // The round scene that is running: a developer start from the four-card
    // scene must come back as four cards, not as the two-card scene's start
    // (which would also rewrite the saved quest path).
    std::string scene = kRoundScene;
    if (core::hasEngine())
        if (core::Scene* active = core::engine().scenes().activeScene(); active && active->name() == SceneNames::kRound4Cards)
            scene = SceneNames::kRound4Cards;
    GlobalUIController::StartScreen(scene, 0.3f, true);
}

void UI_Paused::ControlsPressed(core::GameObject*) { StartOverlay(kControlsOverlay); }

void UI_Paused::HelpPressed(core::GameObject*) { StartOverlay(kHelpOverlay); }
