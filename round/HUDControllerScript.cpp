/*
 * Links the pause button and the back key to the game's pause switch. Init hooks the button to
 * PauseClicked, and update turns a back press into a press of that button. Both end in
 * GameControllerScript::SetPause, which calls back into ShowPausePanel here, so the panel follows
 * the switch.
 */
#include "round/HUDControllerScript.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "round/GameControllerScript.h"
#include "round/LevelController_Bingo.h"
#include "ui/UIHelper.h"

HUDControllerScript* HUDControllerScript::Script() {
    // A caller may ask before awake has run, so the loaded scenes are searched and a find is kept
    // for later calls.
    if (!script && core::hasEngine()) script = core::engine().scenes().findComponent<HUDControllerScript>();
    return script;
}

void HUDControllerScript::awake() { script = this; }

void HUDControllerScript::onDestroy() {
    // Another HUD may have taken the pointer in its own awake; only the current holder may clear
    // it.
    if (script == this) script = nullptr;
}

void HUDControllerScript::start() {
    gameObject().setWorldPosition({0, 0});
    Init();
}

void HUDControllerScript::Init() {
    gameObject().setLocalPosition({0, 0});
    if (pausedContainer) pausedContainer->setLocalPosition({0, 0});
    UIHelper::AddButton(buttonPause, [this](core::GameObject* go) { PauseClicked(go); });
    // A round always begins running: this also puts back the normal time
    // scale and fixed step.
    SetPauseActive(false);
    pauseIsAvailable = true;
}

void HUDControllerScript::SetPauseActive(bool active) {
    if (!buttonPause) {
        core::logError("HUDControllerScript: the pause container is missing");
        return;
    }
    GameControllerScript::SetPause(active);
}

void HUDControllerScript::PauseClicked(core::GameObject*) { SetPauseActive(true); }

void HUDControllerScript::PausePressed() {
    // Unlike PauseClicked, which can only pause, this path toggles and obeys pauseIsAvailable.
    if (!pauseIsAvailable) return;
    core::logDebug("PAUSE PRESSED");
    GameControllerScript::TogglePause();
}

void HUDControllerScript::SetVisible(bool vis) { gameObject().setActive(vis); }

void HUDControllerScript::ToggleVisible() { gameObject().setActive(!gameObject().activeSelf()); }

void HUDControllerScript::update(float) {
    // While the first-time help is up the back key closes it; it must not
    // pause the round under it as well.
    if (LevelController_Bingo* round = LevelController_Bingo::Inst(); round && round->IsShowingHelp()) return;
    if (buttonPause && core::engine().system<core::Input>() && core::input().backPressed()) buttonPause->press();
}
