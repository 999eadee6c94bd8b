/*
 * MakePlayer puts an AudioSource and an AudioPlayer on one object and wires them together by hand.
 * A test then sets the remaining fields and calls Frame() so that the player starts with them, and
 * measures afterwards. Time advances through Frame(), so expected times in the tests are counted
 * in frames of a sixtieth of a second.
 */
#pragma once
// A headless engine with one scene and helpers that make sound players over
// generated clips of known length, with the global random source seeded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio_anim/AudioPlayer.h"
#include "core/EngineSetup.h"
#include "core/audio/AudioClip.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioSource.h"
#include "core/audio/AudioSystem.h"
#include "util/ZvRandom.h"

inline core::audio::AudioClip SilentClip(const std::string& name, float seconds) {
    // Rounding keeps a length such as 0.1f from losing a frame to truncation. Two samples go to a
    // frame, so the buffer is twice the frame count.
    const size_t frames = static_cast<size_t>(std::lround(seconds * core::audio::kSampleRate));
    return core::audio::AudioClip::fromSamples(name, std::vector<int16_t>(frames * 2, 0));
}

class AudioGameTest : public ::testing::Test {
protected:
    std::unique_ptr<core::Engine> eng = core::createEngine(core::EngineConfig{.headless = true});
    core::Scene* scene = nullptr;

    void SetUp() override {
        ZvRandom::SetSeed(1234);
        // camPos is static and would carry over from an earlier test into distance-based pan and
        // volume.
        AudioPlayer::camPos = {};
        eng->scenes().registerScene("Sounds", [](core::Scene&) {});
        scene = eng->scenes().loadSceneAdditiveNow("Sounds");
    }

    AudioPlayer& MakePlayer(const std::string& name, std::vector<core::audio::AudioClip> clips,
                            AudioPlayer::PlayType type = AudioPlayer::PlayType::OneShot,
                            core::GameObject* parent = nullptr) {
        core::GameObject& obj = parent ? parent->addChild(name) : scene->createRoot(name);
        auto& src = obj.addComponent<core::audio::AudioSource>();
        auto& p = obj.addComponent<AudioPlayer>();
        p.audioSource = &src;
        p.audioClips = std::move(clips);
        p.playType = type;
        return p;
    }

    // Lets start() run for everything made so far.
    void Frame(int n = 1) { eng->runFrames(n); }
    static float Lerp(float a, float b, float v) { return a + (b - a) * v; }
};
