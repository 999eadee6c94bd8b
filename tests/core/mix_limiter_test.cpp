// The limiter on the final mix: a quiet mix passes at its full level, a loud
// pile-up is turned down under the ceiling without being squared off, and
// the level comes back after a peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/audio/AudioMath.h"
#include "core/audio/MixLimiter.h"

using core::audio::MixLimiter;

namespace {

constexpr float kPi = 3.14159265f;
const float kCeiling = std::pow(10.f, MixLimiter::kCeilingDecibels / 20.f);

// A mix at full level (1 = full scale, may exceed it) as the mixer hands it
// over: at the headroom, in 16 bits, clipped where even the headroom is not
// enough.
std::vector<int16_t> AtHeadroom(const std::vector<float>& fullLevel) {
    std::vector<int16_t> s(fullLevel.size() * 2);
    for (size_t i = 0; i < fullLevel.size(); ++i) {
        const float v = std::clamp(fullLevel[i] * MixLimiter::kHeadroom * 32768.f, -32768.f, 32767.f);
        s[i * 2] = s[i * 2 + 1] = static_cast<int16_t>(std::lround(v));
    }
    return s;
}

std::vector<float> Tone(float seconds, float amplitude, float hz) {
    std::vector<float> v(static_cast<size_t>(seconds * core::audio::kSampleRate));
    for (size_t i = 0; i < v.size(); ++i) v[i] = amplitude * std::sin(2 * kPi * hz * i / core::audio::kSampleRate);
    return v;
}

// Runs the limiter in the mixer's buffer size and returns the left side at
// full scale = 1.
std::vector<float> Limit(MixLimiter& lim, std::vector<int16_t> s, size_t buffer = 512) {
    for (size_t at = 0; at < s.size() / 2; at += buffer)
        lim.process(s.data() + at * 2, std::min(buffer, s.size() / 2 - at));
    std::vector<float> out(s.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = s[i * 2] / 32768.f;
    return out;
}

float Peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

}  // namespace

TEST(MixLimiter, AMixUnderTheCeilingComesOutAtItsFullLevelUnchanged) {
    MixLimiter lim(core::audio::kSampleRate);
    const std::vector<float> in = Tone(0.5f, 0.6f, 440.f);
    const std::vector<int16_t> mixed = AtHeadroom(in);
    const std::vector<float> out = Limit(lim, mixed, 441);
    const size_t lag = static_cast<size_t>(lim.latencyFrames());
    for (size_t i = 0; i + lag < out.size(); ++i)
        ASSERT_NEAR(out[i + lag], mixed[i * 2] / (MixLimiter::kHeadroom * 32768.f), 1.5f / 32768.f) << i;
    EXPECT_FLOAT_EQ(lim.currentGain(), 1.f);
}

// Loud sums of several kinds: a steady overload, one that even overflows the
// mixer's headroom (clipped before the limiter sees it), a lone spike over a
// quiet bed, and a bed that jumps up.
TEST(MixLimiter, LoudSumsNeverPassTheCeiling) {
    struct Case {
        const char* what;
        std::vector<float> mix;
    };
    std::vector<float> spike = Tone(0.4f, 0.2f, 300.f);
    spike[spike.size() / 2] = 1.9f;
    std::vector<float> jump = Tone(0.2f, 0.3f, 200.f);
    for (float v : Tone(0.3f, 1.6f, 200.f)) jump.push_back(v);
    const std::vector<Case> cases = {
        {"steady tone 4 dB over full scale", Tone(0.5f, 1.6f, 440.f)},
        {"sum past the headroom", Tone(0.5f, 2.5f, 440.f)},
        {"single-sample spike", spike},
        {"quiet bed jumping up", jump},
    };
    for (const Case& c : cases) {
        MixLimiter lim(core::audio::kSampleRate);
        const std::vector<float> out = Limit(lim, AtHeadroom(c.mix));
        EXPECT_LE(Peak(out), kCeiling + 1.f / 32768.f) << c.what;
        EXPECT_LT(20 * std::log10(Peak(out)), -1.f) << c.what;
    }
}

// Turned down, not squared off: a sine spends about 6 % of its time within
// 0.5 % of its peak; clipped to the ceiling, this one would spend 65 % there.
TEST(MixLimiter, ALoudToneIsTurnedDownNotClipped) {
    MixLimiter lim(core::audio::kSampleRate);
    const std::vector<float> out = Limit(lim, AtHeadroom(Tone(1.f, 1.6f, 440.f)));
    const size_t settled = core::audio::kSampleRate / 2;
    const float peak = Peak(out, settled);
    EXPECT_NEAR(peak, kCeiling, 0.02f);
    size_t atTop = 0;
    for (size_t i = settled; i < out.size(); ++i) atTop += std::fabs(out[i]) > 0.995f * peak;
    EXPECT_LT(double(atTop) / double(out.size() - settled), 0.1);
    EXPECT_NEAR(lim.currentGain(), kCeiling / 1.6f, 0.02f);
}

// After a short peak the mix returns to its own level within the release,
// and the part well before the peak was not touched.
TEST(MixLimiter, LevelComesBackAfterAPeak) {
    MixLimiter lim(core::audio::kSampleRate);
    std::vector<float> mix = Tone(1.2f, 0.3f, 250.f);
    const size_t burst = core::audio::kSampleRate / 5;  // at 0.2 s, 20 ms long
    for (size_t i = burst; i < burst + core::audio::kSampleRate / 50; ++i) mix[i] *= 5.f;
    const std::vector<float> out = Limit(lim, AtHeadroom(mix));
    EXPECT_NEAR(Peak(out, 0, burst - 2 * MixLimiter::kLookAheadFrames), 0.3f, 0.002f);
    EXPECT_LE(Peak(out, burst, burst + core::audio::kSampleRate / 25), kCeiling + 1.f / 32768.f);
    const auto releaseFrames = static_cast<size_t>(6 * MixLimiter::kReleaseSeconds * core::audio::kSampleRate);
    EXPECT_NEAR(Peak(out, burst + core::audio::kSampleRate / 50 + releaseFrames), 0.3f, 0.005f);
}
