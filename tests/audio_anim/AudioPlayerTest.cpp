// Sound player: clip choice and per-play randomisation over the seeded
// global source, the busy timer and its delay kinds, and the loop kinds.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/Log.h"
#include "core/Time.h"
#include "util/ZvRandom.h"

using core::audio::AudioClip;
using PT = AudioPlayer::PlayType;

TEST_F(AudioGameTest, StartRoutesTheSourceAndSetsItsLoopFlagByType) {
    auto& mixer = eng->system<core::audio::AudioSystem>()->mixer();
    struct Case {
        PT type;
        bool authoredLoop, loopAfter;
    };
    // The authored flag is mostly the opposite of the expected one, so a start that leaves the
    // flag alone fails. AngVelLoop appears twice because it keeps whatever was authored, true or
    // false.
    const std::vector<Case> cases = {{PT::OneShot, true, false},       {PT::OneShotRestart, true, false},
                                     {PT::Loop, false, true},          {PT::VelocityLoop, false, true},
                                     {PT::DistanceLoop, false, true},  {PT::EngineLoop, false, true},
                                     {PT::ExternalLoop, false, true},  {PT::VolumeFadeOnOffLoop, false, true},
                                     {PT::AngVelLoop, true, true},     {PT::AngVelLoop, false, false}};
    std::vector<AudioPlayer*> players;
    for (const Case& c : cases) {
        auto& p = MakePlayer("p", {SilentClip("c", 1)}, c.type);
        p.audioMixer = mixer.findGroup("SFX");
        p.audioSource->loop = c.authoredLoop;
        players.push_back(&p);
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(players[i]->audioSource->loop, cases[i].loopAfter) << i;
        // Routing to the mixer group must not depend on the play type.
        EXPECT_EQ(players[i]->audioSource->outputAudioMixerGroup, mixer.findGroup("SFX"));
    }
}

TEST_F(AudioGameTest, PlayDrawsClipPitchVolumeAndPanInThatOrder) {
    std::vector<AudioClip> clips = {SilentClip("a", 1), SilentClip("b", 1), SilentClip("c", 1)};
    auto& p = MakePlayer("Do_Daub", clips);
    // The plays below follow each other without a frame between them, and a busy player would
    // ignore the second and third.
    p.canInterruptSelf = true;
    p.oneShotUseRandomPitch = true;
    p.randomPitchMin = 0.9f, p.randomPitchMax = 1.1f;
    p.oneShotUseRandomVolume = true;
    p.randomVolumeMin = 0.4f, p.randomVolumeMax = 0.6f;
    p.oneShotPanMode = AudioPlayer::PanMode::Random;
    p.randomPanMin = -0.5f, p.randomPanMax = 0.5f;
    Frame();
    for (uint32_t seed : {1u, 77u, 4242u}) {
        // The test makes the four draws itself, sets the same seed again and lets Play() draw. The
        // results agree only if Play() takes the same draws in the same order, so an added or
        // moved draw breaks this test. A draw of 0.5 would give pitch 1, volume 0.5 and pan 0.
        ZvRandom::SetSeed(seed);
        const AudioClip clip = *ZvRandom::RandTInList(clips);
        const float pitch = Lerp(0.9f, 1.1f, ZvRandom::RandBetweenFloat(0, 1));
        const float volume = Lerp(0.4f, 0.6f, ZvRandom::RandBetweenFloat(0, 1));
        const float pan = Lerp(-0.5f, 0.5f, ZvRandom::RandBetweenFloat(0, 1));
        ZvRandom::SetSeed(seed);
        p.Play();
        EXPECT_EQ(p.playedClip, clip);
        EXPECT_EQ(p.audioSource->clip, clip);
        EXPECT_FLOAT_EQ(p.audioSource->pitch, pitch);
        EXPECT_FLOAT_EQ(p.audioSource->volume, volume);
        EXPECT_FLOAT_EQ(p.audioSource->panStereo, pan);
        EXPECT_TRUE(p.audioSource->isPlaying());
    }
    // The base values are left for later plays.
    EXPECT_EQ(p.pitch, 1.f);
    EXPECT_EQ(p.volume, 1.f);
}

TEST_F(AudioGameTest, ABusyPlayerIgnoresPlaysUntilItsClipHasPlayed) {
    auto& p = MakePlayer("LevelWon", {SilentClip("won", 0.5f)});
    p.timeDelayType = AudioPlayer::TimeDelayType::ClipLength;
    Frame();
    p.Play();
    // The clip lasts 30 frames, so this stops halfway through it.
    Frame(15);
    const float t = p.audioSource->time();
    p.Play();  // within the clip: ignored
    EXPECT_FLOAT_EQ(p.audioSource->time(), t);
    EXPECT_FALSE(p.CanPlay());
    // That makes 31 frames in all, one more than the clip, in case float rounding leaves a sliver
    // on the timer.
    Frame(16);
    EXPECT_TRUE(p.CanPlay());
    p.Play();
    EXPECT_TRUE(p.audioSource->isPlaying());
    EXPECT_EQ(p.audioSource->time(), 0.f);

    p.canInterruptSelf = true;
    // Five frames in, the timer is still running, so a position of 0 afterwards shows that the
    // play was accepted while busy.
    Frame(5);
    p.Play();  // cuts in
    EXPECT_EQ(p.audioSource->time(), 0.f);
}

TEST_F(AudioGameTest, DelayKindsSetTheTimer) {
    auto& p = MakePlayer("p", {SilentClip("c", 0.75f)});
    p.canInterruptSelf = true;
    // Each delay kind gets a value of its own (0.75, 2, or 3 to 4), so a timer taken from the
    // wrong field is noticed.
    p.timeBetweenPlays = 2;
    p.randomTimeBetweenPlaysMin = 3, p.randomTimeBetweenPlaysMax = 4;
    Frame();
    using TD = AudioPlayer::TimeDelayType;
    // None does not mean no delay: like ClipLength it keeps the player busy for the 0.75 s of the
    // clip.
    for (auto [type, expected] : std::vector<std::pair<TD, float>>{
             {TD::None, 0.75f}, {TD::ClipLength, 0.75f}, {TD::FixedTime, 2.f}}) {
        p.timeDelayType = type;
        p.Play();
        EXPECT_NEAR(p.timer, expected, 1e-5f);
    }
    p.timeDelayType = TD::RandomTime;
    ZvRandom::SetSeed(9);
    // Even a list with one clip uses up a draw, so it must be repeated here or the expected delay
    // would come from the wrong number.
    ZvRandom::RandTInList(p.audioClips);  // the clip draw comes first
    const float expected = ZvRandom::RandBetweenFloat(3, 4);
    ZvRandom::SetSeed(9);
    p.Play();
    EXPECT_FLOAT_EQ(p.timer, expected);
}

TEST_F(AudioGameTest, TimerRunsOnScaledTime) {
    auto& p = MakePlayer("p", {SilentClip("c", 1)});
    Frame();
    p.Play();
    core::time().timeScale = 0;
    // At a time scale of 0 these 30 frames take nothing off the timer.
    Frame(30);
    EXPECT_NEAR(p.timer, 1.f, 1e-5f);
    core::time().timeScale = 1;
    Frame(30);
    // 30 frames at normal speed take half a second off the full second.
    EXPECT_NEAR(p.timer, 0.5f, 1e-3f);
}

TEST_F(AudioGameTest, EmptyOrMissingClipsPlayNothingAndKeepTheTimer) {
    auto& p = MakePlayer("p", {});
    p.canInterruptSelf = true;
    p.showDebug = true;
    Frame();
    // Set by hand so that a failed play that resets or replaces the timer would show. No frame
    // runs after this, so nothing counts it down.
    p.timer = 0.3f;
    core::LogCapture log;
    p.Play();
    EXPECT_FALSE(p.audioSource->isPlaying());
    EXPECT_FALSE(p.playedClip);
    p.AddAudioClip(AudioClip());  // a clip that failed to load
    // The list is no longer empty, but the clip drawn from it is unusable, which must end the play
    // just as quietly.
    p.Play();
    EXPECT_FALSE(p.audioSource->isPlaying());
    EXPECT_GT(p.timer, 0.f);
    EXPECT_FALSE(log.contains("audio play"));
    p.ClearAudioClips();
    p.AddAudioClip(SilentClip("seven", 1));
    // The timer is still running here, and canInterruptSelf lets the play through. The logged line
    // also proves that debug output was on during the silent attempts.
    p.Play();
    EXPECT_TRUE(log.contains("audio play seven"));
}

TEST_F(AudioGameTest, RestartingOneShotPlaysBackToBackWithFreshDraws) {
    // Both clips have the same length, so the restart interval does not depend on which one is
    // drawn.
    auto& p = MakePlayer("Ambience", {SilentClip("a", 0.25f), SilentClip("b", 0.25f)}, PT::OneShotRestart);
    p.timeDelayType = AudioPlayer::TimeDelayType::ClipLength;
    p.oneShotUseRandomPitch = true;
    p.randomPitchMin = 0.5f, p.randomPitchMax = 1.5f;
    p.showDebug = true;
    core::LogCapture log;
    Frame(30);
    EXPECT_EQ(log.count("audio play"), 0u);  // idle until first played
    p.Play();
    std::vector<float> pitches{p.clipOriginalPitch};
    // A restart draws a new pitch, so a changed clipOriginalPitch marks one play. Looking after
    // every single frame makes sure that none is missed: 100 / 15 is 6.7 and 100 / 16 is 6.3, both
    // six whole intervals.
    for (int i = 0; i < 100; ++i) {
        Frame();
        if (p.clipOriginalPitch != pitches.back()) pitches.push_back(p.clipOriginalPitch);
    }
    // 100 frames of 0.25 s (15 frames, 16 when float time leaves a sliver):
    // the first play and six restarts either way.
    EXPECT_EQ(log.count("audio play"), 7u);
    EXPECT_EQ(pitches.size(), 7u);
    EXPECT_TRUE(p.audioSource->isPlaying());

    p.StopSound();
    // 60 frames are four clip lengths, enough for a restart that StopSound failed to cancel.
    Frame(60);
    EXPECT_EQ(log.count("audio play"), 7u);
    EXPECT_FALSE(p.audioSource->isPlaying());
}

TEST_F(AudioGameTest, DistanceRuleFollowsTheObjectsX) {
    auto& p = MakePlayer("p", {SilentClip("c", 5)}, PT::DistanceLoop);
    Frame();
    p.Play();
    struct Case {
        float x, pan, volume;
    };
    // Pan is x / 12 held within -1 and 1, and volume is 1 minus the size of the pan. So x = 6
    // gives 0.5 and 0.5, -3 gives -0.25 and 0.75, and -20 is held at -1 and silent. The y of 4
    // plays no part.
    for (Case c : {Case{6, 0.5f, 0.5f}, Case{-20, -1, 0}, Case{0, 0, 1}, Case{-3, -0.25f, 0.75f}}) {
        p.gameObject().setLocalPosition({c.x, 4});
        Frame();
        EXPECT_FLOAT_EQ(p.audioSource->panStereo, c.pan) << c.x;
        EXPECT_FLOAT_EQ(p.audioSource->volume, c.volume) << c.x;
    }
}

TEST_F(AudioGameTest, CameraRelativeOneShotTakesTheDistanceAtPlayOnly) {
    auto& p = MakePlayer("p", {SilentClip("c", 5)});
    p.useCameraRelative = true;
    p.pan = 0.25f;
    p.gameObject().setLocalPosition({6, 0});
    Frame();
    p.Play();
    // The distance pan of 0.5 for x = 6 is added to the player's own pan of 0.25.
    EXPECT_FLOAT_EQ(p.audioSource->panStereo, 0.75f);
    EXPECT_FLOAT_EQ(p.audioSource->volume, 0.5f);
    p.gameObject().setLocalPosition({0, 0});
    Frame();
    // At x = 0 the rule would give full volume, so 0.5 shows that a one-shot is not updated after
    // it starts.
    EXPECT_FLOAT_EQ(p.audioSource->volume, 0.5f);
}

TEST_F(AudioGameTest, EngineLoopFollowsItsRevRanges) {
    auto& p = MakePlayer("p", {SilentClip("c", 5)}, PT::EngineLoop);
    // The curve returns its input, so the pitch and volume below follow from the range alone.
    p.engineCurve = core::AnimationCurve::linear({{0, 0}, {10, 10}});
    p.engineMaxChangeRate = 1;
    EngineAudioRevRange band;
    band.minRange = 0, band.maxRange = 1;
    band.minPitch = 1, band.maxPitch = 2;
    band.minVolume = 0.2f, band.maxVolume = 1;
    p.engineRevRanges = {band};
    Frame();
    p.Play();
    // SetEngineValue moves the internal value towards the target by at most the change rate times
    // the frame time, so it is called once per frame. 60 frames allow a full unit, more than the
    // 0.5 needed.
    for (int i = 0; i < 60; ++i) {
        Frame();
        p.SetEngineValue(0.5f);
    }
    EXPECT_FLOAT_EQ(p.engineInternalValue, 0.5f);
    // 0.5 lies halfway through the range: pitch 1 + 0.5 * 1 = 1.5 and volume 0.2 + 0.5 * 0.8 =
    // 0.6.
    EXPECT_FLOAT_EQ(p.audioSource->pitch, 1.5f);
    EXPECT_FLOAT_EQ(p.audioSource->volume, 0.6f);
    // 1 unit per second: 30 frames move it by half a unit.
    for (int i = 0; i < 30; ++i) {
        Frame();
        p.SetEngineValue(3);
    }
    EXPECT_NEAR(p.engineInternalValue, 1.0f, 1e-3f);
    // Another second takes the value from 1 to about 2, past the range's end at 1.
    for (int i = 0; i < 60; ++i) {
        Frame();
        p.SetEngineValue(3);
    }
    EXPECT_EQ(p.audioSource->volume, 0.f);  // outside every range
    EXPECT_EQ(p.audioSource->pitch, 1.f);
    band.minRange = 0.5f, band.maxRange = 2;
    EXPECT_EQ(band.ToString(), "Range 0.5-2");
}

TEST_F(AudioGameTest, FadeLoopRisesAndFallsAtItsRates) {
    auto& p = MakePlayer("p", {SilentClip("c", 5)}, PT::VolumeFadeOnOffLoop);
    p.volumeFadeOnOff_Curve = core::AnimationCurve::linear({{0, 0}, {1, 1}});
    p.volumeFadeOnOff_OnRate = 2;
    p.volumeFadeOnOff_OffRate = 1;
    Frame();
    p.Play();
    p.VolumeControlOnOff(true);
    // 15 frames are 0.25 s, which at an on rate of 2 per second gives 0.5.
    Frame(15);
    EXPECT_NEAR(p.volumeFadeOnOff_currentPos, 0.5f, 1e-4f);
    Frame(15);
    EXPECT_FLOAT_EQ(p.volumeFadeOnOff_currentPos, 1.f);
    Frame(30);
    // Still switched on for another 30 frames, the position must stop at 1 and not run on.
    EXPECT_FLOAT_EQ(p.volumeFadeOnOff_currentPos, 1.f);
    EXPECT_FLOAT_EQ(p.volume, 1.f);
    EXPECT_FLOAT_EQ(p.audioSource->volume, 1.f);
    p.VolumeControlOnOff(false);
    // Falling uses the off rate of 1 per second, so the same half way takes 30 frames instead of
    // 15.
    Frame(30);
    EXPECT_NEAR(p.volumeFadeOnOff_currentPos, 0.5f, 1e-4f);
    Frame(30);
    EXPECT_NEAR(p.volumeFadeOnOff_currentPos, 0.f, 1e-5f);
    EXPECT_NEAR(p.audioSource->volume, 0.f, 1e-5f);
    // Switched on first, so that the false below can only come from Play().
    p.VolumeControlOnOff(true);
    p.canInterruptSelf = true;
    p.Play();  // a play restarts the fade, switched off
    EXPECT_FALSE(p.volumeFadeOnOff_isOn);
}

TEST_F(AudioGameTest, VelocityAndExternalLoopsSetTheVolumeEachFrame) {
    auto& vel = MakePlayer("v", {SilentClip("c", 5)}, PT::VelocityLoop);
    core::Vec2 velocity{3, 4};
    // Captures by reference, so changing the local velocity later reaches the player on its next
    // frame.
    vel.velocityLoop_RB = [&] { return velocity; };
    vel.velocityLoop_minSpeed = 0, vel.velocityLoop_maxSpeed = 10;
    vel.velocityLoop_minVolume = 0.2f, vel.velocityLoop_maxVolume = 1;
    auto& ext = MakePlayer("e", {SilentClip("c", 5)}, PT::ExternalLoop);
    Frame();
    ext.externalVolume = 0.3f;
    Frame();
    // (3, 4) has length 5, half of the maximum speed: 0.2 + 0.5 * 0.8 = 0.6. No Play() was called,
    // so the volume is updated without one.
    EXPECT_FLOAT_EQ(vel.audioSource->volume, 0.6f);  // speed 5 of 10
    EXPECT_FLOAT_EQ(ext.audioSource->volume, 0.3f);
    velocity = {30, 40};
    Frame();
    // A speed of 50 is held at the maximum of 10, so the volume does not exceed 1.
    EXPECT_FLOAT_EQ(vel.audioSource->volume, 1.f);
}

TEST_F(AudioGameTest, PanCurveRunsAlongTheOneShot) {
    auto& p = MakePlayer("p", {SilentClip("c", 1)});
    p.oneShotPanMode = AudioPlayer::PanMode::Curve;
    p.panCurve = core::AnimationCurve::linear({{0, -1}, {1, 1}});
    Frame();
    p.Play();
    // Play() sets the start of the curve at once, so no frame is heard with an old pan.
    EXPECT_FLOAT_EQ(p.audioSource->panStereo, -1.f);
    Frame(30);
    // Each frame pans by the timer before that frame's time is taken off it.
    EXPECT_NEAR(p.audioSource->panStereo, -1.f + 2.f * 29.f / 60.f, 1e-3f);
    // 61 frames in all run past the end of the clip, and the pan stays at the last key.
    Frame(31);
    EXPECT_NEAR(p.audioSource->panStereo, 1.f, 1e-4f);
}

TEST_F(AudioGameTest, StopLoopOnlyStopsIdleLoopsStopSoundAlwaysStops) {
    struct Case {
        PT type;
        bool stopsOnStopLoop;
    };
    for (Case c : {Case{PT::OneShot, false}, Case{PT::VelocityLoop, false}, Case{PT::ExternalLoop, false},
                   Case{PT::Loop, true}, Case{PT::DistanceLoop, true}}) {
        auto& p = MakePlayer("p", {SilentClip("c", 2)}, c.type);
        p.timeDelayType = AudioPlayer::TimeDelayType::FixedTime;  // idle at once
        Frame();
        p.Play();
        // StopLoop acts on an idle player of a plain or distance loop. One-shots and the loops
        // driven by velocity or external volume keep playing.
        p.StopLoop();
        EXPECT_EQ(p.audioSource->isPlaying(), !c.stopsOnStopLoop) << int(c.type);
        // The loops that StopLoop has just ended must be playing again, or the StopSound check
        // would prove nothing.
        p.Play();
        p.StopSound();
        EXPECT_FALSE(p.audioSource->isPlaying());
        // StopSound also clears the timer, so the player can be used again at once.
        EXPECT_EQ(p.timer, 0.f);
    }
    // A busy loop is not stopped by StopLoop.
    auto& busy = MakePlayer("b", {SilentClip("c", 2)}, PT::Loop);
    Frame();
    // With the default delay kind the timer holds the clip's 2 s, which makes this loop busy.
    busy.Play();
    busy.StopLoop();
    EXPECT_TRUE(busy.audioSource->isPlaying());
}

TEST_F(AudioGameTest, DetachAndPlayKeepsTheWorldPosition) {
    core::GameObject& top = scene->createRoot("top");
    core::GameObject& holder = top.addChild("holder");
    holder.setLocalPosition({10, 0});
    auto& p = MakePlayer("p", {SilentClip("c", 1)}, PT::OneShot, &holder);
    core::GameObject& spark = holder.addChild("spark");
    spark.setLocalPosition({1, 2});
    p.allowDetachOnPlay = true;
    // The object that is detached is a sibling of the player, not the player's own object.
    p.objectToDetach = &spark;
    Frame();
    p.DetachAndPlay();
    // The spark moves up to its grandparent, so it no longer follows the holder. Its position
    // stays 10 + 1 = 11 and 2, where keeping the local position would have moved it to 1 and 2.
    EXPECT_EQ(spark.parent(), &top);
    EXPECT_FLOAT_EQ(spark.worldPosition().x, 11.f);
    EXPECT_FLOAT_EQ(spark.worldPosition().y, 2.f);
    EXPECT_TRUE(p.audioSource->isPlaying());
}

TEST_F(AudioGameTest, PlayOnAwakePlaysBeforeTheFirstFrame) {
    auto& p = MakePlayer("p", {SilentClip("c", 1)}, PT::Loop);
    // Has to be set before the first frame, when the player starts; the test never calls Play()
    // itself.
    p.playOnAwake = true;
    Frame();
    EXPECT_TRUE(p.audioSource->isPlaying());
    EXPECT_TRUE(p.audioSource->loop);
}
