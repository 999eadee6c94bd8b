#include "core/main/ProcessObjects.h"

#include "audio_anim/AudioVolumeController.h"
#include "audio_anim/MusicController.h"
#include "audio_anim/SoundTable.h"
#include "content/ImageLoader.h"
#include "content/ImagePreloader.h"
#include "progress/AssistSettings.h"
#include "progress/PreferencesScript.h"
#include "core/audio/AudioSystem.h"
#include "core/Engine.h"
#include "services/GetAdvertisingID.h"
#include "services/ZvAnalytics.h"
#include "services/ZvLinks.h"
#include "ui/SKUHelper.h"
#include "ui/ScreenFramework.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// The volume controller first, so the saved volumes reach the mixer when the
// start-up loads them; then the one music player with the shared click.
void CreateSoundObjects(core::Scene& persistent) {
    persistent.createRoot("AudioVolumeController").addComponent<AudioVolumeController>();
    auto& musicGo = persistent.createRoot("MusicController");
    auto& music = musicGo.addComponent<MusicController>();
    music.audioPlayer = SoundTable::BuildMusicPlayer(musicGo, "GlobalDatabase.uiMusicClip");
    music.ui_buttonPressPlayer = SoundTable::BuildFieldPlayer(musicGo, "MusicController.ui_buttonPressPlayer");
}

void CreateServiceObjects(core::Engine& engine) {
    ImageLoader::Inst();
    UIHelper::buttonClickSound = [](core::ui::Button& b) { MusicController::PlayButtonClick(&b); };
    ZvAnalytics::Inst();
    ZvLinks::platformIsIOS = [] { return SKUHelper::IsIOS(); };
    AssistSettings::Load();
    // The sound and controls screen's values, and the master volume it sets.
    PreferencesScript::Load();
    if (auto* audio = core::audio::AudioSystem::instance()) audio->setMasterVolume(PreferencesScript::sfxVolume);
    engine.scenes().persistentScene().createRoot("GetAdvertisingID").addComponent<GetAdvertisingID>();
    // The custom dauber pictures, offered to the dauber lookup once read.
    engine.scenes().persistentScene().createRoot("ImagePreloader").addComponent<ImagePreloader>();
}

}  // namespace

void InstallProcessObjects(core::Engine& engine, const std::string& developerScene) {
    CreateSoundObjects(engine.scenes().persistentScene());
    ScreenFramework::Install(engine, developerScene);
    CreateServiceObjects(engine);
}

}  // namespace game
