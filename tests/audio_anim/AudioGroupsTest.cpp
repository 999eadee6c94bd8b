// Named sound groups, the process-wide music controller and the volume
// controller's path from saved volumes to the mixer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AudioFixture.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/AudioVolumeController.h"
#include "audio_anim/MusicController.h"
#include "audio_anim/SoundTable.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "progress/GameVars.h"

using core::audio::AudioClip;

// Two objects share the name Do_Daub, and the one later in audioPlayers answers for it; the
// earlier one stays silent. A name without a player gives null, so callers have to check the
// result.
TEST_F(AudioGameTest, GroupPlaysByObjectNameAndTheLaterDuplicateWins) {
    auto& group = scene->createRoot("RoundSounds").addComponent<AudioPlayerGroup>();
    auto& first = MakePlayer("Do_Daub", {SilentClip("a", 1)});
    auto& second = MakePlayer("Do_Daub", {SilentClip("b", 1)});
    auto& won = MakePlayer("LevelWon", {SilentClip("w", 1)});
    group.audioPlayers = {&first, &second, &won};
    Frame();
    EXPECT_EQ(group.Play("Do_Daub"), &second);
    EXPECT_TRUE(second.audioSource->isPlaying());
    EXPECT_FALSE(first.audioSource->isPlaying());
    EXPECT_EQ(group.Play("Spin4"), nullptr);
    EXPECT_EQ(group.GetAudioPlayer("LevelWon"), &won);
    // Built once: a player added afterwards is not seen.
    auto& late = MakePlayer("Win", {SilentClip("x", 1)});
    group.audioPlayers.push_back(&late);
    EXPECT_EQ(group.GetAudioPlayer("Win"), nullptr);
}

// Every play type the player knows reads from the table by its name; a name
// it does not know leaves that sound out, loudly.
TEST_F(AudioGameTest, SoundTableReadsEveryPlayTypeAndRefusesUnknownOnes) {
    using T = AudioPlayer::PlayType;
    // Pairs the text used in the table with the enumerator it must become. A new play type needs a
    // row here to be covered.
    const std::pair<const char*, T> types[] = {
        {"OneShot", T::OneShot},           {"Loop", T::Loop},
        {"VelocityLoop", T::VelocityLoop}, {"AngVelLoop", T::AngVelLoop},
        {"OneShotRestart", T::OneShotRestart}, {"DistanceLoop", T::DistanceLoop},
        {"EngineLoop", T::EngineLoop},     {"ExternalLoop", T::ExternalLoop},
        {"VolumeFadeOnOffLoop", T::VolumeFadeOnOffLoop},
    };
    nlohmann::json sounds = nlohmann::json::object();
    // Derives one entry per type, for example S_Loop with playType "Loop", so the lookups below
    // can rebuild the same key.
    for (auto& [name, type] : types) sounds[std::string("S_") + name] = {{"playType", name}};
    // An entry without a playType is valid and becomes a OneShot.
    sounds["S_Default"] = nlohmann::json::object();
    sounds["S_Wobble"] = {{"playType", "WobbleLoop"}};
    const nlohmann::json table = {{"groups", {{"test", sounds}}}};

    core::LogCapture log;
    auto& holder = scene->createRoot("holder");
    AudioPlayerGroup* group = SoundTable::BuildGroupFrom(table, holder, "test");
    ASSERT_NE(group, nullptr);
    for (auto& [name, type] : types) {
        AudioPlayer* p = group->GetAudioPlayer(std::string("S_") + name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->playType, type) << name;
    }
    ASSERT_NE(group->GetAudioPlayer("S_Default"), nullptr);
    EXPECT_EQ(group->GetAudioPlayer("S_Default")->playType, T::OneShot);
    EXPECT_EQ(group->GetAudioPlayer("S_Wobble"), nullptr);
    // The refused entry must not leave an empty child object under the holder either.
    EXPECT_EQ(holder.find("S_Wobble"), nullptr);
    // The log has to name both the entry and the value it was refused for, so that the content
    // author can find it.
    EXPECT_TRUE(log.contains("S_Wobble"));
    EXPECT_TRUE(log.contains("WobbleLoop"));
}

// A slip of the content author's (a volume as a text, a mixer as a number)
// costs that one field, logged, never the game; a clip that climbs out of
// the sound folder is not loaded.
TEST_F(AudioGameTest, SoundTableEntriesOfTheWrongTypeTakeTheDefaults) {
    struct Case {
        const char* entry;
        const char* logged;  // "" when the entry is fine
        float volume;
        bool interrupts;
        size_t clips;
    };
    // One bad field must not spoil its neighbours: in the mixer case the volume of 0.25 next to it
    // is still read. A value of the right type can be refused as well, as with the volume of -3,
    // which falls back to 1.
    const Case cases[] = {
        {R"({"volume":0.5,"canInterruptSelf":true,"clips":["sfx/a.ogg"]})", "", 0.5f, true, 1},
        {R"({"volume":"loud"})", "volume of the wrong type", 1.f, false, 0},
        {R"({"mixer":7,"volume":0.25})", "mixer of the wrong type", 0.25f, false, 0},
        {R"({"canInterruptSelf":"yes"})", "canInterruptSelf of the wrong type", 1.f, false, 0},
        {R"({"playType":12})", "playType of the wrong type", 1.f, false, 0},
        {R"({"volume":-3})", "unusable volume", 1.f, false, 0},
        {R"({"clips":["../../etc/passwd","/abs.ogg","sfx/ok.ogg",5]})", "outside the sound folder", 1.f, false, 1},
        {R"({"randomPitch":[2,1]})", "unusable random pitch", 1.f, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message logged by one entry from satisfying the
        // check of the next.
        core::LogCapture log;
        const auto e = SoundTable::ReadEntry(nlohmann::json::parse(c.entry), "S");
        ASSERT_TRUE(e.has_value()) << c.entry;
        EXPECT_FLOAT_EQ(e->volume, c.volume) << c.entry;
        EXPECT_EQ(e->canInterruptSelf, c.interrupts) << c.entry;
        // Of the four clips in the path case one remains, sfx/ok.ogg: the first climbs out, the
        // second is absolute and the 5 is not a string.
        EXPECT_EQ(e->clips.size(), c.clips) << c.entry;
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.entry;
        } else {
            // A good entry has to stay silent, so a needless warning fails the test too.
            EXPECT_EQ(log.lines().size(), 0u) << c.entry;
        }
    }
    // Through the whole table too: the group still builds.
    core::LogCapture log;
    auto& holder = scene->createRoot("holder");
    const auto table = nlohmann::json::parse(R"({"groups":{"t":{"A":{"volume":"x","mixer":3},"B":{}}}})");
    AudioPlayerGroup* group = SoundTable::BuildGroupFrom(table, holder, "t");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->GetAudioPlayer("A"), nullptr);
    // Both fields of A are unusable, yet the player exists and has the default volume.
    EXPECT_FLOAT_EQ(group->GetAudioPlayer("A")->volume, 1.f);
}

// Adds two scenes that each build a controller of their own, so a test can load one after the
// other and see which controller is left. The two clips are kept as members so that the source's
// clip can be compared with them.
class MusicTest : public AudioGameTest {
protected:
    AudioClip menu = SilentClip("menu_loop", 4);
    AudioClip round = SilentClip("round_loop", 4);

    void SetUp() override {
        AudioGameTest::SetUp();
        // Registering only stores the builder; Build runs when the scene is loaded. The lambda
        // captures this, so the engine must not load these scenes after the fixture is gone.
        eng->scenes().registerScene("Title", [this](core::Scene& s) { Build(s, "title"); });
        eng->scenes().registerScene("Results", [this](core::Scene& s) { Build(s, "results"); });
    }
    // The instance pointer is static, while the controller belongs to this test's engine. Clearing
    // it keeps the next test from starting with a pointer into an engine that no longer exists.
    void TearDown() override { MusicController::instance = nullptr; }

    // Both scenes get the same tree: a root holding the controller, a looping Music child and a
    // Click child. The tag ends up in the root's name, which lets a test look for the copy of one
    // particular scene.
    void Build(core::Scene& s, const std::string& tag) {
        core::GameObject& root = s.createRoot("MusicController");
        core::GameObject& music = root.addChild("Music");
        auto& src = music.addComponent<core::audio::AudioSource>();
        auto& player = music.addComponent<AudioPlayer>();
        player.audioSource = &src;
        player.playType = AudioPlayer::PlayType::Loop;
        // Needed for switching tracks: without it a new track would be ignored while the current
        // one still counts as busy.
        player.canInterruptSelf = true;
        core::GameObject& click = root.addChild("Click");
        auto& clickPlayer = click.addComponent<AudioPlayer>();
        // The source is added after the player and is not assigned to it, so the player has to
        // find it on its own object when Source() is called.
        click.addComponent<core::audio::AudioSource>();
        clickPlayer.audioClips = {SilentClip("button_click", 0.1f)};
        clickPlayer.canInterruptSelf = true;
        auto& mc = root.addComponent<MusicController>();
        mc.audioPlayer = &player;
        mc.ui_buttonPressPlayer = &clickPlayer;
        root.setName("MusicController_" + tag);
    }
    // Looks the controller up anew on each call, so it needs a controller scene that has been
    // loaded and has run a frame.
    core::audio::AudioSource& MusicSource() { return *MusicController::Inst()->audioPlayer->audioSource; }
};

TEST_F(MusicTest, OneControllerSurvivesSceneChangesAndCopiesRemoveThemselves) {
    eng->scenes().loadScene("Title");
    Frame(2);
    MusicController* mc = MusicController::Inst();
    ASSERT_NE(mc, nullptr);
    mc->PlayMusic(menu, 0.5f);
    Frame(30);
    eng->scenes().loadScene("Results");  // brings its own controller
    // Gives the second controller time to start and remove itself before the checks.
    Frame(2);
    EXPECT_EQ(MusicController::Inst(), mc);
    EXPECT_EQ(eng->scenes().findObject("MusicController_results"), nullptr);
    // The controller's object has moved to the persistent scene, which is why unloading Title does
    // not take it along.
    EXPECT_EQ(mc->gameObject().scene(), &eng->scenes().persistentScene());
    std::vector<core::audio::AudioSource*> sources;
    // Collects the sources of all loaded scenes, so a track started by a surviving second
    // controller would be counted as well.
    for (core::Scene* s : eng->scenes().loadedScenes())
        for (auto& r : s->roots()) r->getComponentsInChildren(sources);
    int playing = 0;
    for (auto* s : sources) playing += s->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);  // one track, not restarted by the change
    // 30 frames before the change and 2 after it make 32/60, about 0.53 s. A restarted track would
    // stand near 2/60.
    EXPECT_NEAR(MusicSource().time(), 32.f / 60.f, 0.02f);
}

TEST_F(MusicTest, PlayMusicSwitchesTracksButLeavesTheSameOneRunning) {
    eng->scenes().loadScene("Title");
    Frame();
    MusicController* mc = MusicController::Inst();
    mc->PlayMusic(menu, 0.5f);
    Frame(30);
    mc->PlayMusic(menu, 1.f);  // same clip, other volume: goes on
    // After 30 frames the track stands at about 0.5 s; a restart would have put it back to 0.
    EXPECT_GT(MusicSource().time(), 0.4f);
    // The volume of the repeated request is dropped together with the request, so it stays at 0.5.
    EXPECT_FLOAT_EQ(MusicSource().volume, 0.5f);
    mc->PlayMusic(round, 0.4f);
    EXPECT_EQ(MusicSource().time(), 0.f);
    EXPECT_EQ(MusicSource().clip, round);
    EXPECT_FLOAT_EQ(MusicSource().volume, 0.4f);
    EXPECT_TRUE(MusicSource().loop);

    mc->StopMusic();
    EXPECT_FALSE(MusicSource().isPlaying());
    // The same clip is left alone only while it is playing, so this call must not be skipped after
    // StopMusic.
    mc->PlayMusic(round, 0.4f);  // a stopped track starts again
    EXPECT_TRUE(MusicSource().isPlaying());
}

TEST_F(MusicTest, ButtonClickNeedsAControllerAndAnInteractableButton) {
    auto& early = scene->createRoot("Button").addComponent<core::ui::Button>();
    MusicController::PlayButtonClick(&early);  // no controller yet: nothing
    eng->scenes().loadScene("Title");
    Frame();
    // Loading Title has changed the active scene, so the button is created there and not through
    // the scene member.
    auto& button = eng->scenes().activeScene()->createRoot("Button").addComponent<core::ui::Button>();
    auto* click = MusicController::Inst()->ui_buttonPressPlayer->Source();
    button.interactable = false;
    // The refused clicks come before the accepted one, because once the click sound is playing, a
    // wrongly accepted press could no longer be told apart.
    MusicController::PlayButtonClick(&button);
    EXPECT_FALSE(click->isPlaying());
    MusicController::PlayButtonClick(nullptr);
    EXPECT_FALSE(click->isPlaying());
    button.interactable = true;
    MusicController::PlayButtonClick(&button);
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(AudioGameTest, VolumeControllerPutsSavedVolumesOnTheMixerInDecibels) {
    auto& mixer = eng->system<core::audio::AudioSystem>()->mixer();
    scene->createRoot("Volumes").addComponent<AudioVolumeController>();
    auto& s = GameVars::bingo.saveState;
    s.voVolume = 0.5f;
    s.sfxVolume = 0.01f;
    s.musicVolume = 1.f;
    Frame();
    // None of the expected results is 1, so a parameter that getFloat does not write shows up as a
    // failure.
    float vo = 1, sfx = 1, music = 1;
    mixer.getFloat("Volume_VO", vo);
    mixer.getFloat("Volume_SFX", sfx);
    mixer.getFloat("Volume_Music", music);
    // Volume v becomes 20 * log10(v) decibels: 0.5 gives -6.0206 and 1 gives 0.
    EXPECT_NEAR(vo, -6.0206f, 1e-3f);
    // By the formula 0.01 would be -40 dB, but a volume this low goes to -80, which the group
    // turns into a gain of exactly 0.
    EXPECT_EQ(sfx, -80.f);
    EXPECT_NEAR(music, 0.f, 1e-6f);
    EXPECT_EQ(mixer.findGroup("SFX")->gain(), 0.f);
    // Applied every frame, so a changed setting reaches the mixer at once.
    s.sfxVolume = 0.25f;
    Frame();
    // The way back from decibels: 0.25 is sent as about -12.04 dB and comes out as a gain of 0.25
    // again.
    EXPECT_NEAR(mixer.findGroup("SFX")->gain(), 0.25f, 1e-5f);
    // The hook is static and outlives this engine, so it is cleared before another test can run
    // into it.
    GameVars::mixerVolumeHook = nullptr;
}
