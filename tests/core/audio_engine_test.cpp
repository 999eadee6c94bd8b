// The sound layer: decibel and pan math, the mixer's parameters, clips,
// sources on a headless engine and the lock-step capture to WAV.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/audio/AudioClip.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioMixer.h"
#include "core/audio/AudioSource.h"
#include "core/audio/AudioSystem.h"
#include "support/TempDir.h"

using namespace core;
using namespace core::audio;

namespace {

// Interleaved stereo sine, `seconds` long.
std::vector<int16_t> tone(float seconds, float amplitude, float hz = 440.f) {
    // n counts stereo frames, so the buffer holds twice as many values, left and right side by
    // side.
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    std::vector<int16_t> s(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // The amplitude must stay within 1, or the product leaves the 16-bit range. 0.5 gives a
        // peak of about 16383.
        const auto v = static_cast<int16_t>(amplitude * 32767.f * std::sin(6.2831853f * hz * i / kSampleRate));
        s[i * 2] = s[i * 2 + 1] = v;
    }
    return s;
}

// Gives each case its own headless engine and an empty scene with one root for the sources.
// Sources are components in that scene, so references to them hold only while the engine lives.
struct AudioFixture : ::testing::Test {
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    GameObject* root = nullptr;
    void SetUp() override {
        eng->scenes().registerScene("A", [](Scene&) {});
        root = &eng->scenes().loadSceneAdditiveNow("A")->createRoot("sounds");
    }
    // Makes a new child for each call, so sources never share an object, and leaves the source
    // silent. Callers set pitch, volume or group first and then play.
    AudioSource& source(AudioClip clip) {
        auto& s = root->addChild("src").addComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    AudioSystem& sys() { return *eng->system<AudioSystem>(); }
};

}  // namespace

// ---- pure math ---------------------------------------------------------------

TEST(AudioMath, DecibelsAndGain) {
    struct Case {
        float dB, gain;
    };
    // Gain is 10 to the power dB / 20, so -20 gives 0.1. At -80 and below it is cut to exactly 0,
    // and above 20 it stays at 10.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{20, 10},
                   Case{-80, 0}, Case{-120, 0}, Case{40, 10}}) {
        EXPECT_NEAR(decibelsToGain(c.dB), c.gain, 1e-4f) << c.dB;
    }
    // Not-a-number becomes silence instead of spreading into the samples.
    EXPECT_EQ(decibelsToGain(std::nanf("")), 0.f);
    // The logarithm of 0 has no finite value, so silence maps to the floor constant.
    EXPECT_EQ(gainToDecibels(0), kSilentDecibels);
    EXPECT_NEAR(gainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(gainToDecibels(1), 0, 1e-6f);
}

TEST(AudioMath, PanIsABalanceWithFullCentre) {
    struct Case {
        float pan, left, right;
    };
    // Panning only turns down the far side and never lifts the near one: 0.5 leaves right at 1 and
    // takes left to 1 - 0.5. Values outside -1 to 1 are clamped, so 3 acts as 1.
    for (Case c : {Case{0, 1, 1}, Case{-1, 1, 0}, Case{1, 0, 1}, Case{0.5f, 0.5f, 1}, Case{-0.25f, 1, 0.75f},
                   Case{3, 0, 1}}) {
        const PanGains g = panGains(c.pan);
        EXPECT_FLOAT_EQ(g.left, c.left) << c.pan;
        EXPECT_FLOAT_EQ(g.right, c.right) << c.pan;
    }
}

TEST(AudioMath, PitchStepsAreClampedHundredths) {
    EXPECT_EQ(pitchStep(1), 100);
    // 0.964 * 100 = 96.4, rounded to 96. Steps stay within 10 and 400, and not-a-number falls back
    // to normal pitch.
    EXPECT_EQ(pitchStep(0.964f), 96);
    EXPECT_EQ(pitchStep(0), 10);
    EXPECT_EQ(pitchStep(100), 400);
    EXPECT_EQ(pitchStep(std::nanf("")), 100);
}

TEST(AudioMath, ResamplingChangesLengthAndInterpolates) {
    // A ramp 0, 100, 200, ... on both sides.
    std::vector<int16_t> ramp;
    // The right side is the negative of the left, so a mix-up of the two sides would show in the
    // sign.
    for (int i = 0; i < 100; ++i) ramp.insert(ramp.end(), {int16_t(i * 100), int16_t(-i * 100)});
    const auto up = resampleStereo(ramp.data(), 100, 2.f);
    ASSERT_EQ(up.size(), 50u * 2);
    // At pitch 2, output frame 10 reads input frame 20, whose left value is 2000. Indexes are
    // doubled because the sides are interleaved.
    EXPECT_EQ(up[2 * 10], 2000);
    const auto down = resampleStereo(ramp.data(), 100, 0.5f);
    ASSERT_EQ(down.size(), 200u * 2);
    // At pitch 0.5, output frame 3 reads position 1.5.
    EXPECT_EQ(down[2 * 3], 150);       // halfway between 100 and 200
    EXPECT_EQ(down[2 * 3 + 1], -150);
    EXPECT_TRUE(resampleStereo(ramp.data(), 0, 1.f).empty());
}

// ---- mixer -------------------------------------------------------------------

TEST(AudioMixerTest, ParametersScaleTheirGroups) {
    AudioMixer m;
    EXPECT_TRUE(m.setFloat("Volume_SFX", -6.0206f));
    EXPECT_TRUE(m.setFloat("Volume_Music", -80));
    // There is no master parameter or group in the mixer. The call reports this by returning
    // false, and the lookup below returns null.
    EXPECT_FALSE(m.setFloat("Volume_Master", -10));
    EXPECT_NEAR(m.findGroup("SFX")->gain(), 0.5f, 1e-4f);
    EXPECT_EQ(m.findGroup("Music")->gain(), 0.f);
    EXPECT_EQ(m.findGroup("VO")->gain(), 1.f);
    EXPECT_EQ(m.findGroup("Master"), nullptr);
    // No group means full gain, so a source without one is heard unchanged.
    EXPECT_EQ(AudioMixer::gainOf(nullptr), 1.f);

    float dB = 1;
    EXPECT_TRUE(m.setFloat("Volume_VO", -500));
    EXPECT_TRUE(m.getFloat("Volume_VO", dB));
    // A value below the floor is accepted but stored as the floor.
    EXPECT_EQ(dB, kSilentDecibels);
    EXPECT_FALSE(m.getFloat("Volume_Master", dB));
    m.reset();
    // Music was silenced above, so a gain of 1 shows that reset() restored it.
    EXPECT_EQ(m.findGroup("Music")->gain(), 1.f);
}

// ---- clips ---------------------------------------------------------------------

TEST_F(AudioFixture, ClipsLoadWithTheirLengthOnceAndRefuseBadPaths) {
    AudioClip music = AudioClip::load("sounds/music/menu_loop.ogg");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music.length(), 34.2857f, 0.001f);
    EXPECT_EQ(music.name(), "menu_loop");
    AudioClip daub = AudioClip::load("sounds/sfx/daub_pop_1.ogg");
    EXPECT_NEAR(daub.length(), 0.41497f, 0.0005f);  // mono file, played as stereo
    // The same path gives the same clip again, so the three loads leave two cache entries. The
    // cache is shared by the whole class, and the count also relies on it holding nothing else.
    EXPECT_EQ(AudioClip::load("sounds/music/menu_loop.ogg"), music);
    EXPECT_EQ(AudioClip::cacheSize(), 2u);

    LogCapture log;
    EXPECT_FALSE(AudioClip::load("sounds/sfx/no_such_sound.ogg"));
    // The refusal is about the path's form: climbing out with dots and absolute paths are turned
    // down, and each refused load logs one line.
    EXPECT_FALSE(AudioClip::load("../assets/sounds/sfx/daub_pop_1.ogg"));
    EXPECT_FALSE(AudioClip::load("/etc/passwd"));
    EXPECT_EQ(log.count("Audio clip"), 3u);
    EXPECT_EQ(AudioClip().length(), 0.f);
}

TEST_F(AudioFixture, PitchVariantsAreMadeOncePerStep) {
    AudioClip c = AudioClip::fromSamples("t", tone(1.f, 0.5f));
    Mix_Chunk* original = c.chunkForPitchStep(100);
    Mix_Chunk* high = c.chunkForPitchStep(pitchStep(2.f));
    EXPECT_EQ(c.chunkForPitchStep(200), high);
    EXPECT_NE(high, original);
    // Step 100 is the original and does not count as a variant. Asking for step 200 twice made one
    // copy.
    EXPECT_EQ(c.pitchVariantCount(), 1u);
    // Twice the pitch needs half the samples, so the byte length halves as well.
    EXPECT_EQ(high->alen, original->alen / 2);
}

// The mixer thread must never read samples that are gone: dropping the last
// handle of a playing clip (the original or a pitched copy) stops its channels.
TEST_F(AudioFixture, FreeingAPlayingClipStopsItsChannelsFirst) {
    // The clip is a temporary moved into the source, so the source holds its only handle and
    // clearing the field later really frees the samples.
    auto& plain = source(AudioClip::fromSamples("plain", tone(2.f, 0.5f)));
    auto& pitched = source(AudioClip::fromSamples("pitched", tone(2.f, 0.5f)));
    // Set before play(), so that the channel runs on a pitched copy and not on the original
    // samples.
    pitched.pitch = 1.5f;
    plain.play();
    pitched.play();
    // Noted now, because the sources may no longer report a channel once their clips are gone.
    const int channels[] = {plain.channel(), pitched.channel()};
    for (int ch : channels) {
        ASSERT_GE(ch, 0);
        ASSERT_TRUE(Mix_Playing(ch));
    }
    plain.clip = {};
    pitched.clip = {};
    for (int ch : channels) EXPECT_FALSE(Mix_Playing(ch)) << "channel " << ch;
}

// Music is streamed: nothing is read until it plays, then it sounds on the
// mixer's music stream with no samples decoded ahead, and a second streamed
// source takes the stream over. Dropping the last handle of the playing
// track halts the stream before its decoder goes.
TEST_F(AudioFixture, MusicIsStreamedOnlyOnceItPlays) {
    // Sample memory is counted for all clips together, so the case compares against the starting
    // value and not against 0.
    const size_t decodedBefore = AudioClip::cachedSampleBytes();
    AudioClip menu = AudioClip::stream("sounds/music/menu_loop.ogg");
    AudioClip round = AudioClip::stream("sounds/music/round_loop.ogg");
    ASSERT_TRUE(menu.isStreamed());
    EXPECT_EQ(AudioClip::stream("sounds/music/menu_loop.ogg"), menu);
    EXPECT_EQ(AudioClip::openStreamCount(), 0u) << "a streamed clip is not opened before it plays";

    auto& first = source(menu);
    first.loop = true;
    first.play();
    EXPECT_EQ(first.channel(), AudioSystem::kStreamChannel);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The length can be read now because playing has opened the track.
    EXPECT_NEAR(menu.length(), 34.2857f, 0.01f);
    EXPECT_EQ(AudioClip::openStreamCount(), 1u);
    EXPECT_FALSE(round.isStreamOpen());
    EXPECT_EQ(AudioClip::cachedSampleBytes(), decodedBefore) << "nothing decoded whole";
    eng->runFrames(30);
    // 30 frames are 0.5 s on the source's clock.
    EXPECT_NEAR(first.time(), 0.5f, 0.02f);

    auto& second = source(round);
    second.play();
    // SDL_mixer has a single music stream, so the newer track must take it from the older one,
    // which then reports no channel.
    EXPECT_EQ(sys().streamOwner(), &second);
    EXPECT_EQ(first.channel(), -1) << "the stream went to the newer track";
    // The source, the local handle and possibly the cache refer to this track. All are let go, so
    // that the last handle goes while the track is playing.
    second.clip = {};
    round = {};
    AudioClip::clearCache();
    EXPECT_FALSE(Mix_PlayingMusic()) << "freeing the playing track halts the stream first";
    eng->runFrames(2);

    LogCapture log;
    EXPECT_FALSE(AudioClip::stream("../secret.ogg"));
    auto& missing = source(AudioClip::stream("sounds/music/no_such_track.ogg"));
    missing.play();
    EXPECT_EQ(missing.channel(), -1);
    // One line for the refused path and one for the track that does not exist.
    EXPECT_EQ(log.count("Audio"), 2u);
}

// Effects and voices decode on the content workers: the handle is pending
// at first, a play asked for meanwhile waits and then starts from the
// beginning, a clip kept only while held goes with its last handle, and a
// file that cannot be decoded ends as no clip.
TEST_F(AudioFixture, BackgroundDecodedClipsPlayOnceTheirSamplesArrive) {
    // Empties the cache first, so the clip has to be decoded and is not found ready.
    AudioClip::clearCache();
    AudioClip daub = AudioClip::loadInBackground("sounds/sfx/daub_pop_2.ogg");
    ASSERT_TRUE(daub);
    EXPECT_TRUE(daub.pending());
    EXPECT_EQ(daub.length(), 0.f);
    auto& s = source(daub);
    s.play();
    // A waiting source counts as playing and delayed, though it has no channel yet.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.isDelayed());
    EXPECT_EQ(s.channel(), -1);
    eng->runFrames(1);  // headless frames wait for content jobs
    EXPECT_FALSE(daub.pending());
    EXPECT_GT(daub.length(), 0.1f);
    EXPECT_GE(s.channel(), 0);
    // The wait is not counted as playing time, so the sound starts from its first sample.
    EXPECT_NEAR(s.time(), 0.f, 1e-6f);
    EXPECT_EQ(AudioClip::loadInBackground("sounds/sfx/daub_pop_2.ogg"), daub);

    // Wanted at once while still pending: decoded on the spot.
    AudioClip tick = AudioClip::loadInBackground("sounds/sfx/countup_tick.ogg");
    ASSERT_TRUE(tick.pending());
    // load() completes the pending clip itself and hands back the same one, so handles given out
    // earlier become usable too.
    EXPECT_EQ(AudioClip::load("sounds/sfx/countup_tick.ogg"), tick);
    EXPECT_FALSE(tick.pending());
    EXPECT_GT(tick.length(), 0.f);
    eng->runFrames(1);  // the worker's late result changes nothing
    EXPECT_GT(tick.length(), 0.f);

    // Kept only while held: found again by path while a handle lives, its
    // samples freed with the last one.
    const size_t held = AudioClip::cachedSampleBytes();
    {
        AudioClip number = AudioClip::loadInBackground("sounds/caller/en/number_42.ogg", AudioClip::Keep::WhileHeld);
        // The second handle is a temporary that goes at the end of this line. The clip stays
        // because the first handle still holds it.
        EXPECT_EQ(AudioClip::loadInBackground("sounds/caller/en/number_42.ogg", AudioClip::Keep::WhileHeld), number);
        eng->runFrames(1);
        EXPECT_GT(AudioClip::cachedSampleBytes(), held);
    }
    // Leaving the block dropped the last handle, and the byte count is back where it began.
    EXPECT_EQ(AudioClip::cachedSampleBytes(), held);
    {
        // A handle let go while still decoding: the late result is dropped.
        AudioClip gone = AudioClip::loadInBackground("sounds/caller/en/number_43.ogg", AudioClip::Keep::WhileHeld);
        EXPECT_TRUE(gone.pending());
    }
    eng->runFrames(1);
    // The job finished after its handle had gone, and its samples must not stay in memory.
    EXPECT_EQ(AudioClip::cachedSampleBytes(), held);

    LogCapture log;
    AudioClip bad = AudioClip::loadInBackground("sounds/MIXING.md");
    ASSERT_TRUE(bad.pending());
    auto& b = source(bad);
    b.play();
    eng->runFrames(2);
    // The same handle that was true while pending now tests as no clip, and the source that waited
    // for it gives up playing.
    EXPECT_FALSE(bad);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(log.count("Audio clip not loaded"), 1u);
}

// ---- sources -----------------------------------------------------------------

TEST_F(AudioFixture, SourceFollowsItsClipLengthOnTheFrameClock) {
    auto& s = source(AudioClip::fromSamples("t", tone(0.5f, 0.5f)));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(s.channel(), 0);
    eng->runFrames(15);
    // 15 frames are 0.25 s of a clip that lasts 30 frames.
    EXPECT_NEAR(s.time(), 0.25f, 1e-3f);
    EXPECT_TRUE(s.isPlaying());
    eng->runFrames(16);
    // Frame 31 is past the end, so the source stops by itself and gives its channel back.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(sys().channelsInUse(), 0);
}

TEST_F(AudioFixture, LoopWrapsAndPitchScalesTheClock) {
    auto& s = source(AudioClip::fromSamples("t", tone(0.5f, 0.5f)));
    s.loop = true;
    s.pitch = 2;
    s.play();
    // 1 s at pitch 2 covers 2 s of sound, and 2 / 0.5 = 4 whole rounds bring the clock back to the
    // start.
    eng->runFrames(60);  // 1 s at pitch 2 = four times round
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.f, 0.02f);
    EXPECT_FLOAT_EQ(s.playingPitch(), 2.f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.channel(), -1);
}

TEST_F(AudioFixture, DelayedPlayTakesAChannelWhenTheDelayEnds) {
    auto& s = source(AudioClip::fromSamples("t", tone(0.5f, 0.5f)));
    s.playDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.channel(), -1);
    // The delay is 30 frames long. After 29 the source is still waiting; two more take it over the
    // end, and the clock has then moved by about one frame at most.
    eng->runFrames(29);
    EXPECT_EQ(s.channel(), -1);
    eng->runFrames(2);
    EXPECT_GE(s.channel(), 0);
    EXPECT_LT(s.time(), 0.02f);
}

TEST_F(AudioFixture, PauseHoldsTheClockAndOnlyMarkedSourcesStopWithTheTimeScale) {
    auto& marked = source(AudioClip::fromSamples("a", tone(2.f, 0.5f)));
    auto& free = source(AudioClip::fromSamples("b", tone(2.f, 0.5f)));
    marked.pauseWithTimeScale = true;
    marked.play();
    free.play();
    time().timeScale = 0;
    eng->runFrames(30);
    // The marked source's clock stands still and its channel is paused, while the other runs on
    // real frame time: 30 frames, 0.5 s.
    EXPECT_NEAR(marked.time(), 0, 1e-6f);
    EXPECT_NEAR(free.time(), 0.5f, 1e-3f);
    EXPECT_EQ(Mix_Paused(marked.channel()), 1);
    EXPECT_EQ(Mix_Paused(free.channel()), 0);
    time().timeScale = 1;
    // The mixer channel follows the time scale only when a frame runs, hence the single step
    // before the check.
    eng->runFrames(1);
    EXPECT_EQ(Mix_Paused(marked.channel()), 0);

    free.pause();
    const float t = free.time();
    eng->runFrames(10);
    // A paused source reports that it is not playing but keeps its position, so unPause() goes on
    // from t and does not start over.
    EXPECT_FALSE(free.isPlaying());
    EXPECT_FLOAT_EQ(free.time(), t);
    free.unPause();
    eng->runFrames(1);
    EXPECT_TRUE(free.isPlaying());
    EXPECT_GT(free.time(), t);
}

TEST_F(AudioFixture, GroupParameterReachesPlayingChannelsEveryFrame) {
    AudioMixer& m = sys().mixer();
    auto& sfx = source(AudioClip::fromSamples("a", tone(2.f, 0.5f)));
    auto& vo = source(AudioClip::fromSamples("b", tone(2.f, 0.5f)));
    sfx.outputAudioMixerGroup = m.findGroup("SFX");
    vo.outputAudioMixerGroup = m.findGroup("VO");
    sfx.volume = 0.5f;
    sfx.play();
    vo.play();
    // Checked before any frame, so play() itself must set the channel's gain from the source's
    // volume.
    EXPECT_NEAR(sys().channelGains(sfx.channel()).left, 0.5f, 1e-6f);
    m.setFloat("Volume_SFX", -6.0206f);
    // A parameter change reaches a playing channel with the next frame. The gains multiply: 0.5 *
    // 0.5 = 0.25, while the other group stays at 1.
    eng->runFrames(1);
    EXPECT_NEAR(sys().channelGains(sfx.channel()).left, 0.25f, 1e-5f);
    EXPECT_NEAR(sys().channelGains(sfx.channel()).right, 0.25f, 1e-5f);
    EXPECT_EQ(sys().channelGains(vo.channel()).left, 1.f);
    m.setFloat("Volume_SFX", -80);
    eng->runFrames(1);
    EXPECT_EQ(sys().channelGains(sfx.channel()).left, 0.f);
}

// The app's master volume scales every group, sounds already playing
// included, and is clamped to 0 ... 1.
TEST_F(AudioFixture, MasterVolumeScalesEveryPlayingChannel) {
    AudioMixer& m = sys().mixer();
    auto& sfx = source(AudioClip::fromSamples("a", tone(2.f, 0.5f)));
    auto& music = source(AudioClip::fromSamples("b", tone(2.f, 0.5f)));
    sfx.outputAudioMixerGroup = m.findGroup("SFX");
    music.outputAudioMixerGroup = m.findGroup("Music");
    sfx.volume = 0.5f;
    sfx.play();
    music.play();
    sys().setMasterVolume(0.5f);
    eng->runFrames(1);
    // Source 0.5 times group 1 times master 0.5 gives 0.25; the music at full volume gives 0.5.
    EXPECT_NEAR(sys().channelGains(sfx.channel()).left, 0.25f, 1e-6f);
    EXPECT_NEAR(sys().channelGains(music.channel()).right, 0.5f, 1e-6f);
    sys().setMasterVolume(3.f);
    // The clamped value can be read back at once; only the channel gains wait for a frame.
    EXPECT_EQ(sys().masterVolume(), 1.f);
    sys().setMasterVolume(-1.f);
    eng->runFrames(1);
    EXPECT_EQ(sys().channelGains(music.channel()).left, 0.f);
    sys().setMasterVolume(1.f);
}

TEST_F(AudioFixture, ManySimultaneousSoundsGetChannelsAndDisablingStops) {
    // One clip is shared by all the sources, so each needs a channel of its own while the samples
    // exist once.
    AudioClip c = AudioClip::fromSamples("t", tone(1.f, 0.1f));
    std::vector<AudioSource*> all;
    for (int i = 0; i < 40; ++i) all.push_back(&source(c));
    for (auto* s : all) s->play();
    for (auto* s : all) EXPECT_GE(s->channel(), 0);
    // SDL_mixer opens with 8 channels by default, so 40 at a time need more to be allocated.
    EXPECT_EQ(sys().channelsInUse(), 40);
    all[0]->gameObject().setActive(false);
    // Switching the object off stops its source at once, without a frame, and frees the channel.
    EXPECT_FALSE(all[0]->isPlaying());
    EXPECT_EQ(sys().channelsInUse(), 39);
}

// ---- capture -------------------------------------------------------------------

namespace {
// Stays all zero when the file is missing or too short for a header. The samples are interleaved.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};
// Reads fixed offsets and so expects the plain 44-byte PCM header with the data right behind it. A
// file with extra chunks before the data would be misread.
Wav readWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), {});
    Wav w;
    if (b.size() < 44) return w;
    // WAV numbers are little-endian; they are put together byte by byte, so no alignment or host
    // byte order matters.
    auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
    w.channels = u16(22);
    w.rate = u32(24);
    w.bits = u16(34);
    // The size field may claim more than the file holds; the smaller number keeps the copy inside
    // the buffer.
    const size_t bytes = std::min<size_t>(u32(40), b.size() - 44);
    w.samples.resize(bytes / 2);
    std::memcpy(w.samples.data(), b.data() + 44, w.samples.size() * 2);
    return w;
}
// Gives the largest absolute sample between two times in seconds; side 0 is left, 1 is right. A
// window beyond the end gives 0, the same as silence, so check the file's length first.
int peak(const Wav& w, float from, float to, int side) {
    int p = 0;
    const size_t a = static_cast<size_t>(from * w.rate), z = std::min(static_cast<size_t>(to * w.rate), w.samples.size() / 2);
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (size_t i = a; i < z; ++i) p = std::max(p, std::abs(int(w.samples[i * 2 + side])));
    return p;
}
}  // namespace

TEST_F(AudioFixture, HeadlessCaptureFollowsTheSimulatedClock) {
    const TempDir dir("audio_capture");
    const std::string path = dir.file("capture.wav");
    ASSERT_TRUE(startCapture(path));
    EXPECT_TRUE(sys().isCapturing());
    auto& s = source(AudioClip::fromSamples("t", tone(0.5f, 0.5f)));
    s.outputAudioMixerGroup = sys().mixer().findGroup("SFX");
    sys().mixer().setFloat("Volume_SFX", -6.0206f);
    s.panStereo = -1;
    // Starts at 1 s and ends at 1.5 s on the simulated clock. The windows checked below keep 0.05
    // s clear of both edges.
    s.playDelayed(1.f);
    eng->runFrames(120);  // 2 s of simulated time, stepped as fast as it goes
    // Stopped before the file is read back, so that the reader gets the finished capture.
    ASSERT_TRUE(stopCapture());

    const Wav w = readWav(path);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    // The tolerance of 1024 sample frames is about 23 ms, so the capture may end slightly early or
    // late.
    EXPECT_NEAR(static_cast<double>(w.samples.size() / 2), 2.0 * 44100, 1024);
    // Silence, then the tone for half a second on the left only at half level.
    EXPECT_EQ(peak(w, 0.f, 0.95f, 0), 0);
    // Tone amplitude 0.5 times group gain 0.5 is a quarter of full scale, about 8192.
    EXPECT_NEAR(peak(w, 1.05f, 1.45f, 0), 0.25 * 32767, 400);
    // Full left pan leaves the right side at exact silence.
    EXPECT_EQ(peak(w, 1.05f, 1.45f, 1), 0);
    EXPECT_EQ(peak(w, 1.55f, 2.f, 0), 0);
}

// What is heard follows the volume in decibels down to quiet settings, where
// a coarse integer volume would be off by whole decibels. The loudest slot
// stays under the limiter's ceiling, which would otherwise take it down.
TEST_F(AudioFixture, CapturedLevelFollowsTheVolumeInDecibels) {
    // The process id keeps test runs going on at the same time from writing the same file.
    const std::string path = files::persistentDataPath() + "/capture_level_" + std::to_string(getpid()) + ".wav";
    const std::vector<float> levels{0.f, -3.f, -10.f, -20.f, -27.f, -35.f, -40.f, -45.f, -52.f, -60.f};
    constexpr float kSlot = 0.25f;  // seconds per level
    ASSERT_TRUE(startCapture(path));
    // The tone fills 0.2 s of each 0.25 s slot. Started 0.05 s into the slot, it ends with it, so
    // neighbouring levels do not overlap.
    AudioClip clip = AudioClip::fromSamples("t", tone(kSlot * 0.8f, 0.8f, 500.f));
    for (size_t i = 0; i < levels.size(); ++i) {
        auto& s = source(clip);
        s.volume = decibelsToGain(levels[i]);
        // All sources are scheduled before the first frame, each waiting for its own slot.
        s.playDelayed(kSlot * static_cast<float>(i) + 0.05f);
    }
    // Ten slots of 0.25 s are 150 frames; the extra 10 leave room for the last tone to finish.
    eng->runFrames(static_cast<int>(std::ceil(kSlot * levels.size() * 60)) + 10);
    ASSERT_TRUE(stopCapture());
    const Wav w = readWav(path);
    // Removed before the checks, so that a failing one does not leave the file behind.
    std::remove(path.c_str());
    // Root mean square over the middle of each slot, against the full-level one.
    auto rms = [&](size_t slot) {
        // Slot times 0.1 to 0.2 s lie inside the tone, which sounds from 0.05 to 0.25 s. At 500 Hz
        // that is 50 whole waves, so the mean does not depend on the phase.
        const size_t a = static_cast<size_t>((kSlot * slot + 0.1f) * w.rate);
        const size_t z = static_cast<size_t>((kSlot * slot + 0.2f) * w.rate);
        double sum = 0;
        for (size_t i = a; i < z && i * 2 < w.samples.size(); ++i) sum += double(w.samples[i * 2]) * w.samples[i * 2];
        return std::sqrt(sum / double(z - a));
    };
    const double full = rms(0);
    // The other slots are divided by this one, so it has to be loud. A sine of amplitude 0.8 has a
    // mean level of about 0.57 of full scale, above the 0.45 asked for here.
    ASSERT_GT(full, 0.5 * 32767 * 0.9);
    // Starts at 1 because slot 0 is the reference. A gain of 0.1 shows up as 20 * log10(0.1) = -20
    // dB.
    for (size_t i = 1; i < levels.size(); ++i)
        EXPECT_NEAR(20 * std::log10(rms(i) / full), levels[i], 0.1) << "at " << levels[i] << " dB";
}
