// The game's start-up: the process-wide objects it makes and how they are
// wired together.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio_anim/AudioPlayer.h"
#include "audio_anim/MusicController.h"
#include "core/audio/AudioClip.h"
#include "core/audio/AudioSource.h"
#include "core/main/ProcessObjects.h"
#include "core/ui/Button.h"
#include "core/ui/UiBuild.h"
#include "ui/UIHelper.h"
#include "ui/framework_fixture.h"

namespace {

using core::ui::Place;

// The game's start-up plugs the click into the music controller's
// button-press player; the handler runs before that player starts.
class StartupClickTest : public fwtest::FrameworkTest {
protected:
    void TearDown() override {
        UIHelper::buttonClickSound = nullptr;
        MusicController::instance = nullptr;
        fwtest::FrameworkTest::TearDown();
    }
};

TEST_F(StartupClickTest, StartUpWiresTheClickToTheMusicController) {
    game::InstallProcessObjects(*engine, "S_T");
    startOn("S_T");
    core::Scene& s = *active();
    // Start-up made the one music controller; point its click at a probe.
    MusicController* music = MusicController::Inst();
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music->ui_buttonPressPlayer, nullptr) << "start-up builds the shared click";
    core::GameObject& clickObj = s.createRoot("Click");
    auto& source = clickObj.addComponent<core::audio::AudioSource>();
    auto& clickPlayer = clickObj.addComponent<AudioPlayer>();
    clickPlayer.audioSource = &source;
    clickPlayer.canInterruptSelf = true;
    clickPlayer.audioClips = {core::audio::AudioClip::fromSamples("click", std::vector<int16_t>(8820, 0))};
    music->ui_buttonPressPlayer = &clickPlayer;

    core::GameObject* canvasObj = engine->scenes().findObject("Canvas");
    ASSERT_NE(canvasObj, nullptr);
    auto& img = core::ui::build::rect(*canvasObj, "Play", Place::at({0.5f, 0.5f}, {300, 150}), core::Color::white());
    auto& button = img.gameObject().addComponent<core::ui::Button>();
    bool soundBeforeHandler = true;
    int handled = 0;
    UIHelper::AddButton(&button, [&](core::GameObject*) {
        ++handled;
        soundBeforeHandler = source.isPlaying();
    });
    frames(2);
    tap(button.gameObject());
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(soundBeforeHandler);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
