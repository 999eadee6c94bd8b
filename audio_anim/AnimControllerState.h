#pragma once
// The authored records an AnimController plays: states, the clips of a
// state, the timed events on a clip or a timeline, and the queued state
// requests. Plain values set by the content, plus a few run-time fields the
// controller keeps in them (marked below).
//
// Ownership: a state owns its clip records and timelines; the clips are
// shared with the engine's Animation; particles and sound players are
// borrowed objects of the same scene.
#include <memory>
#include <string>
#include <vector>

namespace core {
class AnimationClip;
class ParticleBurst;
}  // namespace core
class AudioPlayer;

struct AnimControllerEvent {
    enum class EventType {
        LoopOffsetAtEnd = 0,  // at the clip end, back (or on) by loopOffset
        LoopToAtEnd = 1,      // at the clip end, to loopTime
        LoopToTime = 2,       // at eventTime, to loopTime
        LoopOffsetTime = 3,   // at eventTime, to the end plus loopOffset
        LoopAtEnd = 4,        // at the clip end, to the start
        Label = 5,            // a named mark, does nothing
        Callback = 6,         // calls the controller's eventCallback once
        PlayParticles = 7,    // plays `particles` once
        PlayAudioPlayer = 8,  // plays `audioPlayer` once
    };

    float eventTime = 0;
    EventType eventType = EventType::LoopOffsetAtEnd;
    float loopOffset = 0;
    float loopTime = 0;
    std::string labelText;
    std::string callbackText;  // reaches the callback with the event
    core::ParticleBurst* particles = nullptr;
    AudioPlayer* audioPlayer = nullptr;
    bool ignoreLoop = false;  // once happened, stays happened across loops
    bool hasHappened = false;  // run time

    // The five loop types act every time their condition holds; the others
    // fire once until re-armed.
    static bool IsLoopType(EventType t) { return static_cast<int>(t) <= 4; }
    static bool UsesEventTime(EventType t) { return static_cast<int>(t) > 1 && t != EventType::LoopAtEnd; }
    bool UsesEventTime() const { return UsesEventTime(eventType); }

    void ResetForStart() { hasHappened = false; }
    void ResetForLoop() {
        if (!ignoreLoop) hasHappened = false;
    }
    // "Callback 0.5", "LoopAtEnd".
    std::string ToString() const;
    static const char* TypeName(EventType t);
};

struct AnimControllerAnimation {
    std::shared_ptr<const core::AnimationClip> animationClip;
    float crossFadeTime = 0.2f;
    std::vector<AnimControllerEvent> events;

    // The clip's name, or "undefined".
    std::string ToString() const;
};

// A clock of its own that plays particles and sounds at set times whatever
// the clips do; its period is `max`.
struct AnimControllerTimeline {
    float initialDelay = 0;
    float max = 1;
    float speed = 1;
    std::vector<AnimControllerEvent> events;
    float timer = 0;  // run time

    void Reset() { timer = -initialDelay; }
    // "[0.5, 1]   events:2".
    std::string ToString() const;
};

struct AnimControllerState {
    enum class PlayMode {
        Once = 0,                 // hold the last frame, report the end, go on to nextState
        Loop = 1,                 // wrap the time and re-arm the events
        LoopWithRestart = 2,      // choose a clip again and cross-fade to it
        TakeSettingFromClip = 3,  // the clip's own wrap mode
    };
    enum class MultiClipMode { Sequential = 0, Random = 1, SetFromCode = 2 };
    struct FloatRange {
        float min = 1, max = 1;
    };

    std::string name;
    std::vector<AnimControllerAnimation> animations;
    std::vector<AnimControllerTimeline> timelines;
    PlayMode playMode = PlayMode::Loop;
    MultiClipMode multiClipMode = MultiClipMode::Random;
    FloatRange speedRange;
    std::string nextState;

    // run time
    AnimControllerAnimation* currentAnim = nullptr;
    int currentSequenceIndex = 0;
    AnimControllerTimeline* currentTimeline = nullptr;

    // Index of the first clip named `animName`; 0 when none is.
    int GetAnimIndexByName(const std::string& animName) const;
    // "Idle", or "Idle (3)" for a list of other than one clip.
    std::string ToString() const;
};

struct StateQueueItem {
    std::string animName;  // the state to enter
    int animIndex = 0;     // its clip, for SetFromCode
};
