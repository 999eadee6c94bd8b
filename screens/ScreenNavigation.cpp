/*
 * Checks that a scene is registered before handing it to the navigator or the wheel screen, and
 * otherwise only logs the name.
 */
#include "screens/ScreenNavigation.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "screens/UI_WheelOfFortune.h"
#include "ui/GlobalUIController.h"

namespace ScreenNavigation {
namespace {
constexpr float kFade = 0.3f;

void LogMissing(const std::string& scene) { core::logDebug(scene + " requested (not in this build)"); }
}  // namespace

// Without an engine the answer is false, and the scene manager is not touched.
bool Exists(const std::string& scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }

bool Go(const std::string& scene) {
    if (!Exists(scene)) {
        LogMissing(scene);
        return false;
    }
    GlobalUIController::StartScreen(scene, kFade, true);
    return true;
}

void WheelIfDueElse(const std::string& next) {
    // A due wheel opens even when `next` is not registered.
    if (UI_WheelOfFortune::IsWheelDue() || Exists(next)) UI_WheelOfFortune::StartScreenOrWheel(next, kFade);
    else LogMissing(next);
}

}  // namespace ScreenNavigation
