#include "round/GameControllerScript.h"

#include <SDL.h>

#include "progress/GameVars.h"
#include "round/HUDControllerScript.h"
#include "screens/UI_Paused.h"

void GameControllerScript::SetPause(bool paused) {
    isPaused = paused;
    HUDControllerScript* hud = HUDControllerScript::Script();
    UI_Paused* panel = hud ? hud->pausedContainerScr : nullptr;
    if (paused) {
        if (GameVars::timeHooks.setTimeScale) GameVars::timeHooks.setTimeScale(0.f);
        if (panel) panel->Pause();
    } else {
        if (panel) panel->Unpause();
        GameVars::SetTimeScale();
    }
}

void GameControllerScript::start() { SDL_DisableScreenSaver(); }

void GameControllerScript::onDestroy() { SDL_EnableScreenSaver(); }
