#pragma once
// AudioPlayer: the component behind every sound of the game — effects,
// voice lines and music. It sits beside an engine AudioSource and plays one
// clip of its list, chosen at random, with the authored (or per-play
// randomised) volume, pitch and pan, routed to a mixer group that carries
// the player's volume setting. Besides one-shots it drives loops whose
// volume follows something every frame: a body's speed, the distance from
// the reference point, an outside value, an engine value through rev
// ranges, or a fade switched on and off.
//
// A player is busy for a delay after each play (the clip's length, a fixed
// or a random time); without canInterruptSelf it ignores plays while busy.
//
// Ownership: a component of its scene object; audioSource, the mixer group
// and objectToDetach are borrowed (the source defaults to the one on the
// same object).
#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/anim/AnimationCurve.h"
#include "core/audio/AudioClip.h"

namespace core {
class GameObject;
}
namespace core::audio {
class AudioMixerGroup;
class AudioSource;
}  // namespace core::audio

// One band of an engine sound: over curve values minRange...maxRange the
// pitch and volume factors run from their min to their max.
struct EngineAudioRevRange {
    float minRange = 0, maxRange = 0;
    float minPitch = 0, maxPitch = 0;
    float minVolume = 0, maxVolume = 0;
    core::AnimationCurve curve;  // authored, not read by the game
    std::string ToString() const;
};

class AudioPlayer : public core::Component {
public:
    enum class PlayType {
        OneShot = 0,
        Loop = 1,
        VelocityLoop = 2,
        AngVelLoop = 3,  // declared only: plays nothing
        OneShotRestart = 4,
        DistanceLoop = 5,
        EngineLoop = 6,
        ExternalLoop = 7,
        VolumeFadeOnOffLoop = 8,
    };
    enum class TimeDelayType { None = 0, ClipLength = 1, FixedTime = 2, RandomTime = 3 };
    enum class PanMode { Single = 0, Random = 1, Curve = 2 };

    // Distances of the distance rule are measured along x from here.
    static inline core::Vec2 camPos{};
    static constexpr float kDistanceRange = 12.f;

    // ---- authored ----------------------------------------------------------
    bool showDebug = false;
    core::audio::AudioMixerGroup* audioMixer = nullptr;
    core::audio::AudioSource* audioSource = nullptr;
    PlayType playType = PlayType::OneShot;
    std::vector<core::audio::AudioClip> audioClips;
    bool playOnAwake = false;
    bool canInterruptSelf = false;
    bool useCameraRelative = false;
    bool allowDetachOnPlay = false;
    core::GameObject* objectToDetach = nullptr;
    std::vector<EngineAudioRevRange> engineRevRanges;
    core::AnimationCurve engineCurve;
    float engineMaxChangeRate = 0;
    // Velocity of the physics body whose speed a VelocityLoop follows.
    std::function<core::Vec2()> velocityLoop_RB;
    float velocityLoop_minSpeed = 0, velocityLoop_maxSpeed = 0;
    float velocityLoop_minVolume = 0, velocityLoop_maxVolume = 0;
    core::AnimationCurve volumeFadeOnOff_Curve;
    float volumeFadeOnOff_OnRate = 0, volumeFadeOnOff_OffRate = 0;
    TimeDelayType timeDelayType = TimeDelayType::None;
    float timeBetweenPlays = 0;
    float randomTimeBetweenPlaysMin = 0, randomTimeBetweenPlaysMax = 0;
    float pitch = 1;
    bool oneShotUseRandomPitch = false;
    float randomPitchMin = 0, randomPitchMax = 0;
    float volume = 1;
    bool oneShotUseRandomVolume = false;
    float randomVolumeMin = 0, randomVolumeMax = 0;
    float pan = 0;
    PanMode oneShotPanMode = PanMode::Single;
    float randomPanMin = 0, randomPanMax = 0;
    core::AnimationCurve panCurve;

    // ---- run time ------------------------------------------------------------
    float volumeFadeOnOff_currentPos = 0;
    bool volumeFadeOnOff_isOn = false;
    float externalVolume = 0;  // written by other code for ExternalLoop
    float engineInternalValue = 0;
    float timer = 0;  // seconds until the player may play again; 0 idle
    float clipOriginalVolume = 0, clipOriginalPitch = 0, clipOriginalPan = 0;
    core::audio::AudioClip playedClip;

    // ---- operations ----------------------------------------------------------
    void Play();
    void DetachAndPlay();
    bool CanPlay() const { return canInterruptSelf || timer == 0; }
    void StopLoop();
    void StopSound();
    void SetVolume(float f) { volume = f; }
    void SetPitch(float f) { pitch = f; }
    void SetPan(float f) { pan = f; }
    void ClearAudioClips() { audioClips = {}; }
    void AddAudioClip(core::audio::AudioClip clip) { audioClips.push_back(std::move(clip)); }
    void SetEngineValue(float engineValue);
    void VolumeControlOnOff(bool isOn) { volumeFadeOnOff_isOn = isOn; }

    // The sound source in use: audioSource, else the one on this object.
    core::audio::AudioSource* Source() const;

    void start() override;
    void update(float dt) override;

private:
    bool IsOneShotType() const { return playType == PlayType::OneShot || playType == PlayType::OneShotRestart; }
    bool IsLoopType() const;
    void ApplyDistanceRule();
    void ApplyVelocityRule();
    void ApplyFadeRule(float dt);
    void ApplyPanCurve();
    float DelayForThisPlay() const;
};
