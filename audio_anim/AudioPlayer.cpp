/*
 * Plays one randomly chosen clip through an AudioSource and goes on adjusting that source
 * afterwards. Play copies volume, pitch and pan into the clipOriginal fields, hands them to the
 * source with the clip and sets timer to the busy delay. Each update applies the rule of the play
 * type and counts timer down, while engine loops are driven by calls to SetEngineValue. CanPlay
 * reads timer, so it decides whether a new play is accepted.
 */
#include "audio_anim/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/audio/AudioSource.h"
#include "util/ZvRandom.h"
#include "util/ZvUtils.h"

using core::audio::AudioSource;

namespace {
// A fresh uniform draw in [0, 1] from the global source.
float Draw01() { return ZvRandom::RandBetweenFloat(0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::string EngineAudioRevRange::ToString() const {
    auto num = [](float f) {
        std::string s = std::to_string(f);
        // to_string writes six decimals, so 2.5 arrives as "2.500000". The decimal point stops the
        // erasing, which keeps 10 from shrinking to 1.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "Range " + num(minRange) + "-" + num(maxRange);
}

AudioSource* AudioPlayer::Source() const {
    // The result can be null when neither source exists, so callers test it.
    return audioSource ? audioSource : gameObject().getComponent<AudioSource>();
}

bool AudioPlayer::IsLoopType() const {
    switch (playType) {
        case PlayType::Loop:
        case PlayType::VelocityLoop:
        case PlayType::DistanceLoop:
        case PlayType::EngineLoop:
        case PlayType::ExternalLoop:
        case PlayType::VolumeFadeOnOffLoop:
            return true;
        default:
            return false;
    }
}

void AudioPlayer::start() {
    engineInternalValue = 0;
    // Has to be cleared before Play below, because CanPlay wants exactly 0.
    timer = 0;
    if (AudioSource* src = Source()) {
        src->outputAudioMixerGroup = audioMixer;
        if (IsOneShotType()) src->loop = false;
        if (IsLoopType()) src->loop = true;  // AngVelLoop keeps its authored flag
    }
    if (playOnAwake) Play();
}

void AudioPlayer::Play() {
    if (!CanPlay()) return;
    // The per-frame rules scale from these copies, so adjusting the source never builds up from
    // frame to frame.
    clipOriginalVolume = volume;
    clipOriginalPitch = pitch;
    clipOriginalPan = pan;
    if (playType != PlayType::AngVelLoop) {
        // Each play starts faded out and switched off, so VolumeControlOnOff(true) must come after
        // Play.
        volumeFadeOnOff_currentPos = 0;
        volumeFadeOnOff_isOn = false;
        const auto clip = ZvRandom::RandTInList(audioClips);
        // Without a usable clip the play ends here and timer keeps its value.
        if (!clip || !*clip) return;
        playedClip = *clip;
        if (oneShotUseRandomPitch) clipOriginalPitch = Lerp(randomPitchMin, randomPitchMax, Draw01());
        if (oneShotUseRandomVolume) clipOriginalVolume = Lerp(randomVolumeMin, randomVolumeMax, Draw01());
        if (oneShotPanMode == PanMode::Random) clipOriginalPan = Lerp(randomPanMin, randomPanMax, Draw01());
        if (oneShotPanMode == PanMode::Curve) clipOriginalPan = panCurve.evaluate(0);
        if (AudioSource* src = Source()) {
            src->pitch = clipOriginalPitch;
            src->volume = clipOriginalVolume;
            src->panStereo = clipOriginalPan;
            // Must follow the lines above, as it overwrites their volume and pan. Here the rule is
            // applied once per play; a DistanceLoop repeats it every frame.
            if (useCameraRelative) ApplyDistanceRule();
            src->clip = playedClip;
            src->play();
        }
        if (showDebug) core::logDebug("audio play " + playedClip.name());
    }
    timer = DelayForThisPlay();
}

// None gives the clip length just as ClipLength does; it doesn't mean a delay of zero.
float AudioPlayer::DelayForThisPlay() const {
    switch (timeDelayType) {
        case TimeDelayType::FixedTime:
            return timeBetweenPlays;
        case TimeDelayType::RandomTime:
            return ZvRandom::RandBetweenFloat(randomTimeBetweenPlaysMin, randomTimeBetweenPlaysMax);
        case TimeDelayType::None:
        case TimeDelayType::ClipLength:
            break;
    }
    // An AngVelLoop that never played has no clip: no delay then.
    return playedClip.length();
}

void AudioPlayer::DetachAndPlay() {
    if (allowDetachOnPlay && objectToDetach) {
        core::GameObject* parent = gameObject().parent();
        // The world position is saved and put back so that the change of parent doesn't move the
        // object. It goes to the grandparent, or to no parent if there is none.
        const core::Vec2 world = objectToDetach->worldPosition();
        objectToDetach->setParent(parent ? parent->parent() : nullptr);
        objectToDetach->setWorldPosition(world);
    }
    Play();
}

void AudioPlayer::StopLoop() {
    if (!CanPlay()) return;
    if (playType != PlayType::Loop && playType != PlayType::DistanceLoop) return;
    if (AudioSource* src = Source()) src->stop();
}

void AudioPlayer::StopSound() {
    if (AudioSource* src = Source()) src->stop();
    // An idle timer also keeps update from replaying a OneShotRestart.
    timer = 0;
}

void AudioPlayer::SetEngineValue(float engineValue) {
    // Limits the change per call: a rate of 2 and a frame of 0.1 s allow 0.2. It is meant for one
    // call a frame, as a second call would move the value again.
    const float step = engineMaxChangeRate * core::time().deltaTime;
    if (engineInternalValue < engineValue)
        engineInternalValue = std::min(engineInternalValue + step, engineValue);
    else
        engineInternalValue = std::max(engineInternalValue - step, engineValue);

    const float h = engineCurve.evaluate(engineInternalValue);
    float pitchFactor = 1, volumeFactor = 0;  // outside every band: silent
    // Both ends of a band are inclusive and the loop doesn't stop at a match, so where bands
    // overlap or touch the last one wins.
    for (const EngineAudioRevRange& r : engineRevRanges) {
        if (h < r.minRange || h > r.maxRange) continue;
        const float width = r.maxRange - r.minRange;
        // In a band from 2 to 6 a value of 3 gives 0.25, so a pitch from 1 to 2 becomes 1.25. A
        // band of no width uses its minimum instead of dividing by zero.
        const float t = width == 0 ? 0.f : (h - r.minRange) / width;
        pitchFactor = Lerp(r.minPitch, r.maxPitch, t);
        volumeFactor = Lerp(r.minVolume, r.maxVolume, t);
    }
    if (AudioSource* src = Source()) {
        src->volume = volumeFactor * clipOriginalVolume;
        src->pitch = pitchFactor * clipOriginalPitch;
    }
}

void AudioPlayer::ApplyDistanceRule() {
    AudioSource* src = Source();
    if (!src) return;
    const float d = gameObject().worldPosition().x - camPos.x;
    // Six units to the right add 0.5 to the pan. The outer clamp is needed because the clip's own
    // pan is added in.
    src->panStereo = std::clamp(clipOriginalPan + std::clamp(d, -kDistanceRange, kDistanceRange) / kDistanceRange,
                                -1.f, 1.f);
    // Falls evenly from full volume at distance 0 to half at 6 and silence from 12 on.
    src->volume = clipOriginalVolume * (1.f - std::min(std::fabs(d), kDistanceRange) / kDistanceRange);
}

void AudioPlayer::ApplyVelocityRule() {
    AudioSource* src = Source();
    if (!src) return;
    const core::Vec2 v = velocityLoop_RB ? velocityLoop_RB() : core::Vec2{};
    // std::clamp requires the minimum speed not to exceed the maximum.
    const float speed = std::clamp(std::sqrt(v.x * v.x + v.y * v.y), velocityLoop_minSpeed, velocityLoop_maxSpeed);
    // Equal limits leave no span to scale over, so the minimum volume is used.
    src->volume = velocityLoop_minSpeed == velocityLoop_maxSpeed
                      ? velocityLoop_minVolume
                      : ZvUtils::ScaleToPreLimit(velocityLoop_minVolume, velocityLoop_maxVolume,
                                                 velocityLoop_minSpeed, velocityLoop_maxSpeed, speed);
}

void AudioPlayer::ApplyFadeRule(float dt) {
    if (volumeFadeOnOff_isOn)
        volumeFadeOnOff_currentPos = std::min(1.f, volumeFadeOnOff_currentPos + volumeFadeOnOff_OnRate * dt);
    else
        volumeFadeOnOff_currentPos = std::max(0.f, volumeFadeOnOff_currentPos - volumeFadeOnOff_OffRate * dt);
    // Overwrites volume itself, so a value from SetVolume doesn't last for this play type.
    volume = volumeFadeOnOff_Curve.evaluate(volumeFadeOnOff_currentPos);
    if (AudioSource* src = Source()) src->volume = volume;
}

void AudioPlayer::ApplyPanCurve() {
    AudioSource* src = Source();
    if (!src || !playedClip) return;
    const float length = playedClip.length();
    const float t = std::max(timer, 0.f);
    // timer counts down, so progress is one minus the share left: 3 s left of a 4 s clip reads the
    // curve at 0.25.
    src->panStereo = panCurve.evaluate(length == 0 ? 1.f : 1.f - std::min(length, t) / length);
}

void AudioPlayer::update(float dt) {
    switch (playType) {
        case PlayType::VelocityLoop:
            ApplyVelocityRule();
            break;
        case PlayType::DistanceLoop:
            ApplyDistanceRule();
            break;
        case PlayType::ExternalLoop:
            if (AudioSource* src = Source()) src->volume = externalVolume;
            break;
        case PlayType::VolumeFadeOnOffLoop:
            ApplyFadeRule(dt);
            break;
        default:
            break;
    }
    if (IsOneShotType() && oneShotPanMode == PanMode::Curve) ApplyPanCurve();

    // A restarting one-shot plays again when its delay runs out; an idle
    // player (never played, or stopped) stays quiet.
    const bool wasBusy = timer > 0;
    timer -= dt;
    if (timer <= 0) {
        // Set to exactly 0 before Play, since CanPlay compares with 0 and a negative rest would
        // block the replay.
        timer = 0;
        if (wasBusy && playType == PlayType::OneShotRestart) Play();
    }
}
