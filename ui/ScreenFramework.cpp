#include "ui/ScreenFramework.h"

#include "audio_anim/AudioVolumeController.h"
#include "audio_anim/MusicController.h"
#include "audio_anim/SoundTable.h"
#include "content/ImageLoader.h"
#include "core/ScriptRunner.h"
#include "services/GetAdvertisingID.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/PlatformObjectCreatorScript.h"
#include "ui/UIHelper.h"

namespace ScreenFramework {

void RegisterDevelopmentScenes(core::SceneManager& scenes) {
    RegisterDevScreens(scenes);
    RegisterDevLauncher(scenes);
}

// The process-wide sound objects: the volume controller first, so the saved
// volumes reach the mixer when the start-up loads them; then the one music
// player, which also plays every button's click.
void CreateSoundObjects(core::Scene& persistent) {
    persistent.createRoot("AudioVolumeController").addComponent<AudioVolumeController>();
    auto& musicGo = persistent.createRoot("MusicController");
    auto& music = musicGo.addComponent<MusicController>();
    music.audioPlayer = SoundTable::BuildMusicPlayer(musicGo, "GlobalDatabase.uiMusicClip");
    music.ui_buttonPressPlayer = SoundTable::BuildFieldPlayer(musicGo, "MusicController.ui_buttonPressPlayer");
}

void Install(core::Engine& engine, const std::string& developerScene) {
    CreateSoundObjects(engine.scenes().persistentScene());
    PlatformObjectCreatorScript::CreateAtStartup(engine);
    ImageLoader::Inst();
    UIHelper::buttonClickSound = [](core::ui::Button& b) { MusicController::PlayButtonClick(&b); };
    ZvAnalytics::Inst();
    engine.scenes().persistentScene().createRoot("GetAdvertisingID").addComponent<GetAdvertisingID>();
    if (!developerScene.empty()) GlobalUIController::screenName = developerScene;
    core::ScriptRunner::setScreenNameProvider([] { return GlobalUIController::screenName; });
}

}  // namespace ScreenFramework
