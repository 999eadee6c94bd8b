#pragma once
// AnimController: plays an object's clips (the engine's Animation) through
// named states the content authors set up. A state has one or more clips,
// a play mode (once and on to the next state, loop, loop with a freshly
// chosen clip), a way to choose its clip, and timed events on each clip
// (loops inside the clip, particles, sounds, calls into code); it may also
// run a timeline of particles and sounds on a clock of its own. Requests for
// further states wait in a queue and are taken one per clip end.
//
//   auto& ctl = obj.addComponent<AnimController>();
//   ctl.anim = &obj.getComponent<core::Animation>();
//   ctl.states = {idleState, waveState};
//   ctl.playAutomatically = true;
//   ctl.playAutomaticState = "Idle";  // entered before the first frame
//   ...
//   ctl.QueueState("Wave", 0);        // after the current clip ends
//
// Clip times keep counting past the clip's length (the engine's
// ClampForever wrap); the controller moves them back itself, so a state
// decides how its clip repeats.
//
// Its random draws (clip choice, speed, and those of the sounds it plays)
// come from an EffectRandom, so an animation never changes the game's own
// random sequence.
//
// Ownership: a component; `anim` is borrowed (usually on the same object),
// the states are owned, and the pointers kept in them point into `states`,
// so the list must not change once a state has been entered.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "audio_anim/AnimControllerState.h"
#include "audio_anim/EffectRandom.h"
#include "core/Component.h"

class AudioPlayer;
namespace core {
class Animation;
class AnimationState;
}  // namespace core

class AnimController : public core::Component {
public:
    // ---- authored ----------------------------------------------------------------
    bool playAutomatically = false;
    std::string playAutomaticState;
    core::Animation* anim = nullptr;
    std::vector<AnimControllerState> states;

    // ---- code hooks --------------------------------------------------------------
    // A Once state reached the end of its clip (every frame until another
    // state is set, when it names no next state).
    std::function<void(AnimControllerState&)> oneShotAnimEndedCB;
    // A Callback event happened.
    std::function<void(AnimControllerState&, AnimControllerEvent&)> eventCallback;

    // ---- run time ----------------------------------------------------------------
    AnimControllerState* currentState = nullptr;
    std::deque<StateQueueItem> stateQueue;
    core::AnimationState* currentEngineAnimationState = nullptr;

    // Enters the state now. An unknown name logs "Unknown anim state <name>"
    // and leaves the controller without a state.
    void SetState(const std::string& stateName, int animIndex = 0);
    void SetState(const std::string& stateName, const std::string& animName);
    // Enters the state when the current clip next ends.
    void QueueState(const std::string& stateName, int animIndex = 0);
    void QueueState(const std::string& stateName, const std::string& animName);
    bool IsInState(const std::string& stateName) const;
    AnimControllerState* GetStateByName(const std::string& stateName);
    int GetAnimIndexByName(const std::string& stateName, const std::string& nm);
    // No state, and the clips stopped.
    void InitFromContainer();
    void SetAnimationLink(core::Animation* a) { anim = a; }
    core::AnimationState* GetCurrentEngineAnimationState() const { return currentEngineAnimationState; }

    // For the authors: the state names in list order, and one constant per
    // state name written to the debug log (to paste into code that sets them).
    std::vector<std::string> StateNames() const;
    void LogStateNameConstants() const;

    void start() override;
    void update(float dt) override;

private:
    void StartClip(int animIndex);
    void StartTimeline();
    void ClipStep();
    // True when an event moved the clip time.
    bool RunClipEvents();
    void TimelineStep(float dt);
    void PlaySound(AudioPlayer& player);

    EffectRandom random_;  // clip choice and speed, apart from the game's draws
};
