/*
 * Moves the pause flag, the engine clock and the HUD panel together, and holds the screen awake
 * from start to onDestroy.
 */
#include "round/GameControllerScript.h"

#include "core/Device.h"
#include "progress/GameVars.h"
#include "round/HUDControllerScript.h"

void GameControllerScript::SetPause(bool paused) {
    isPaused = paused;
    // May be null when no HUD is found; the flag and the clock still change then.
    HUDControllerScript* hud = HUDControllerScript::Script();
    if (paused) {
        if (GameVars::timeHooks.setTimeScale) GameVars::timeHooks.setTimeScale(0.f);
        if (hud) hud->ShowPausePanel(true);
    } else {
        if (hud) hud->ShowPausePanel(false);
        GameVars::SetTimeScale();
    }
}

void GameControllerScript::start() { core::device::keepScreenAwake(true); }

void GameControllerScript::onDestroy() { core::device::keepScreenAwake(false); }
