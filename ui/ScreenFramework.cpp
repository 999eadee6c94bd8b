/*
 * Hooks the screen layer into start-up, before the first screen is chosen.
 */
#include "ui/ScreenFramework.h"

#include "core/ScriptRunner.h"
#include "ui/GlobalUIController.h"
#include "ui/PlatformObjectCreatorScript.h"

namespace ScreenFramework {

void Install(core::Engine& engine, const std::string& developerScene) {
    PlatformObjectCreatorScript::CreateAtStartup(engine);
    // An empty developerScene leaves screenName as it was.
    if (!developerScene.empty()) GlobalUIController::screenName = developerScene;
    // The lambda reads screenName at each call, so later screen changes show up too.
    core::ScriptRunner::setScreenNameProvider([] { return GlobalUIController::screenName; });
}

}  // namespace ScreenFramework
