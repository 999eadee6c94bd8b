#include "screens/UI_WheelOfFortune.h"

#include "core/Engine.h"
#include "progress/GameVars.h"
#include "ui/GlobalUIController.h"

bool UI_WheelOfFortune::IsWheelDue() {
    const bool registered = core::hasEngine() && core::engine().scenes().isRegistered(SceneNames::kWheelOfFortune);
    return registered && GameVars::bingo.IsDailyBingoNumberAvailable();
}

bool UI_WheelOfFortune::StartScreenOrWheel(const std::string& nextScreen, float fadeTime) {
    if (!GlobalUIController::canPressButton) return false;
    if (IsWheelDue()) {
        nextScreenName = nextScreen;
        GlobalUIController::StartScreen(SceneNames::kWheelOfFortune, fadeTime, true);
        return true;
    }
    GlobalUIController::StartScreen(nextScreen, fadeTime, true);
    return false;
}
