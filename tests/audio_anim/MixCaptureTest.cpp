// A short round-like sequence over the round music, captured from the mixer
// in a headless run: get ready, "B ... seven", a daub, then a pile-up louder
// than any moment of a round: the bingo shout twice in step (two players,
// so its peaks add up to past full scale) with the win fanfare, a powerup and
// a daub. The mix must stay under -1 dBFS and the caller must stand above
// the music as before.
//
// BINGO_MIX_CAPTURE=/path/file.wav keeps the file for listening or `sox
// file.wav -n stats`; otherwise it goes to the test's own temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "AudioFixture.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/AudioVolumeController.h"
#include "audio_anim/SoundTable.h"
#include "core/Files.h"
#include "progress/GameVars.h"
#include "support/TempDir.h"

using core::audio::AudioClip;

namespace {

std::vector<int16_t> ReadWavSamples(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
    if (b.size() < 44) return {};
    std::vector<int16_t> s((b.size() - 44) / 2);
    std::memcpy(s.data(), b.data() + 44, s.size() * 2);
    return s;
}

// RMS in dBFS over [from, to) seconds, both sides.
double RmsDb(const std::vector<int16_t>& s, double from, double to) {
    const size_t a = static_cast<size_t>(from * 44100) * 2, z = std::min(s.size(), static_cast<size_t>(to * 44100) * 2);
    double sum = 0;
    for (size_t i = a; i < z; ++i) sum += double(s[i]) * s[i];
    return 10 * std::log10(sum / std::max<size_t>(1, z - a) / (32768.0 * 32768.0) + 1e-12);
}

struct Cue {
    float at;
    std::function<void()> play;
};

}  // namespace

TEST_F(AudioGameTest, RoundSequenceOverMusicIsCapturedWithoutClipping) {
    const char* keep = std::getenv("BINGO_MIX_CAPTURE");
    const TempDir dir("mix_capture");
    const std::string path = keep ? keep : dir.file("mix.wav");
    AudioVolumeController::ConnectMixer();
    GameVars::bingo.saveState.voVolume = GameVars::bingo.saveState.sfxVolume = GameVars::bingo.saveState.musicVolume = 1;
    scene->createRoot("Volumes").addComponent<AudioVolumeController>();

    core::GameObject& holder = scene->createRoot("Round");
    AudioPlayerGroup* round = SoundTable::BuildGroup(holder, "round");
    AudioPlayer* music = SoundTable::BuildMusicPlayer(holder, "round music");
    ASSERT_NE(round, nullptr);
    ASSERT_NE(music, nullptr);
    // The round replaces the voice players' clips before each play.
    auto say = [&](const std::string& player, const std::string& file) {
        AudioPlayer* p = round->GetAudioPlayer(player);
        p->ClearAudioClips();
        p->AddAudioClip(AudioClip::load("sounds/caller/en/" + file));
        p->Play();
    };
    const float letterWait = AudioClip::load("sounds/caller/en/letter_B.ogg").length() + 0.18f;
    const std::vector<Cue> cues = {
        {0.0f, [&] { music->Play(); }},
        {1.0f, [&] { say("PlayGame", "getready_1.ogg"); }},
        {2.5f, [&] { say("BallAppear_BingoLetter", "letter_B.ogg"); }},
        {2.5f + letterWait, [&] { say("BallAppear_Number", "number_07.ogg"); }},
        {4.0f, [&] { round->Play("Do_Daub"); }},
        {5.0f, [&] { say("Caller", "bingo_single.ogg"); }},
        {5.0f, [&] { say("PlayGame", "bingo_single.ogg"); }},
        {5.0f, [&] { round->Play("LevelWon"); }},
        {5.0f, [&] { round->Play("Accept_Powerup_Coins"); }},
        {5.02f, [&] { round->Play("Do_Daub"); }},
    };
    Frame();  // players start: groups and loop flags set
    ASSERT_TRUE(core::audio::startCapture(path));
    const double t0 = core::time().unscaledTime;
    size_t next = 0;
    while (core::time().unscaledTime - t0 < 6.5) {
        while (next < cues.size() && core::time().unscaledTime - t0 >= cues[next].at) cues[next++].play();
        Frame();
    }
    ASSERT_TRUE(core::audio::stopCapture());

    const auto s = ReadWavSamples(path);
    ASSERT_NEAR(s.size() / 2.0, 6.5 * 44100, 1500);
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0);  // nothing near full scale
    const double musicOnly = RmsDb(s, 0.2, 0.95);
    const double getReady = RmsDb(s, 1.05, 1.6);
    const double shout = RmsDb(s, 5.05, 5.5);
    EXPECT_GT(musicOnly, -40);  // the music is there
    const double number = RmsDb(s, 2.5 + letterWait + 0.02, 2.5 + letterWait + 0.3);
    EXPECT_GT(getReady, musicOnly + 3);
    EXPECT_GT(number, musicOnly + 6);  // the call is what the player listens for
    EXPECT_GT(shout, musicOnly + 3);
    GameVars::mixerVolumeHook = nullptr;
}
