#pragma once
// Animation: the clip player of an object. It holds named clip states, plays
// one (or cross-fades between several), and each frame writes the clips'
// curves onto the object's subtree. Used by popups, the splash screen,
// chests and the clip state machine of the game's animated characters.
//
//   auto& anim = obj.addComponent<core::Animation>();
//   anim.addClip(clip);                // shared, immutable clip
//   anim.play("Popup");
//   anim.state("Popup")->setSpeed(2);
//
// Time: a state's time counts in seconds from its start and keeps counting
// past the clip length (what is shown depends on the wrap mode); it can be
// set. The TweenSystem advances playing clips in the late update by scaled
// time (unscaled with useUnscaledTime). Curves write through
// PropertyBinding, so colour, alpha and sprite curves work on any drawing
// component that registered a binder.
//
// Ownership: the object owns the component; the component owns its states,
// which share the clips. State pointers stay valid until removeClip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/anim/AnimationClip.h"

namespace core {

class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    float time() const { return static_cast<float>(time_); }
    // Events at or after the new time fire as it is reached.
    void setTime(float t);
    float normalizedTime() const;
    void setNormalizedTime(float n);
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode m) { wrap_ = m; }
    float weight() const { return weight_; }
    void setWeight(float w) { weight_ = w; }
    bool enabled() const { return enabled_; }  // playing (possibly fading)

    // The clip time shown now, after wrapping.
    float sampleTime(WrapMode effective) const;

    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

private:
    friend class Animation;
    void rewind();
    void halt();

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    double eventCursor_ = 0;  // events up to here have fired
    float speed_ = 1;
    WrapMode wrap_ = WrapMode::Default;
    float weight_ = 0;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;  // weight per second; 0: not fading
    bool enabled_ = false;
    bool timeSet_ = false;
};

class Animation : public Component {
public:
    Animation() = default;
    ~Animation() override;

    // ---- clips -----------------------------------------------------------------
    // Adds the clip under its own name, or `newName`. A clip under an existing
    // name replaces that state's clip.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    void addClip(std::shared_ptr<const AnimationClip> clip, const std::string& newName);
    void removeClip(const std::string& name);
    std::shared_ptr<const AnimationClip> getClip(const std::string& name) const;
    AnimationState* state(const std::string& name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // ---- playing ---------------------------------------------------------------
    // Plays the named clip alone at full weight. A clip already playing goes
    // on from its time, unless it has ended (then it starts again).
    bool play(const std::string& name);
    bool play();  // defaultClip, else the first clip
    // Fades the named clip in and every other playing clip out over
    // `fadeLength` seconds; faded-out clips stop. Restarts like play().
    bool crossFade(const std::string& name, float fadeLength = 0.3f);
    void stop();  // every clip, rewound
    void stop(const std::string& name);
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    // Sets the wrap mode of every state (and of clips added later whose own
    // mode is Default).
    void setWrapMode(WrapMode m);
    WrapMode wrapMode() const { return wrapMode_; }
    WrapMode effectiveWrap(const AnimationState& s) const;

    std::string defaultClip;
    bool playAutomatically = false;  // plays the default clip before the first frame
    bool useUnscaledTime = false;
    // Kept for content that sets it. Clips always animate: the UI draws whole
    // canvases, so "has a visible renderer below it" cannot be told per object.
    bool animateOnlyIfVisible = false;
    // Named clip events without a callback of their own arrive here.
    std::function<void(const std::string& eventName)> onEvent;

    // ---- stepping --------------------------------------------------------------
    // Moves playing clips on by dt, fires their events and writes the pose.
    void advance(float dt);
    // Writes the pose of the playing clips at their current time.
    void sample();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fireEvents(AnimationState& s);
    void signOff();

    struct Channel {
        const std::string* path;
        AnimProperty property;
        float sum = 0, weight = 0;
        const ClipCurve* held = nullptr;  // discrete channels take the heaviest clip's value
        float heldValue = 0, heldWeight = -1;
    };
    std::vector<std::unique_ptr<AnimationState>> states_;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<Channel> channels_;  // scratch of sample()
    bool registered_ = false;
};

}  // namespace core
