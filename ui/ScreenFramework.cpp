#include "ui/ScreenFramework.h"

#include "audio_anim/MusicController.h"
#include "content/ImageLoader.h"
#include "core/ScriptRunner.h"
#include "services/GetAdvertisingID.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/PlatformObjectCreatorScript.h"
#include "ui/UIHelper.h"

namespace ScreenFramework {

void RegisterScenes(core::SceneManager& scenes) {
    scenes.registerScene("UI_BackgroundScene", BuildBackgroundScene);
    scenes.registerScene("UI_RequiredObjects", BuildRequiredObjects);
    RegisterDevScreens(scenes);
    RegisterDevLauncher(scenes);
}

void Install(core::Engine& engine, const std::string& developerScene) {
    PlatformObjectCreatorScript::CreateAtStartup(engine);
    ImageLoader::Inst();
    UIHelper::buttonClickSound = [](core::ui::Button& b) { MusicController::PlayButtonClick(&b); };
    ZvAnalytics::Inst();
    engine.scenes().persistentScene().createRoot("GetAdvertisingID").addComponent<GetAdvertisingID>();
    if (!developerScene.empty()) GlobalUIController::screenName = developerScene;
    core::ScriptRunner::setScreenNameProvider([] { return GlobalUIController::screenName; });
}

}  // namespace ScreenFramework
