#pragma once
// UI_Animator: curve-driven animation of one UI element on up to five
// channels — canvas-group opacity, image tint, scale, rotation and position —
// each with its own clock, length and optional loop. Badges pulse, panels
// fade in, stars spin and buttons wobble with it.
//
// It starts by itself before its first frame (startOnAwake) or when code
// calls InitFromController, can be restarted backwards, and is frozen by
// Stop. Every start takes the element's current pose as the base of the
// relative channels. UI_Animator_Sequencer starts several animators at set
// times after it begins.
//
// Ownership: a component of the element it animates. The canvas group,
// image and button it drives are borrowed: set by the scene, or found on
// the same object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Task.h"
#include "core/anim/AnimationCurve.h"
#include "core/anim/Gradient.h"

namespace core::ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace core::ui

// Length and looping of one channel, as authored.
struct AnimatorTimeOptions {
    float totalTime = 1.f;
    bool useLoop = false;
    float loopDelayTime = 0.f;
};

// The clock of one channel.
struct UI_AnimatorTimeControl {
    float timer = 0.f;
    float original[3] = {0.f, 0.f, 0.f};
    int32_t state = 0;  // 0 running, 1 waiting out the loop delay
    float time = 1.f;
    bool doLoop = false;
    float loopDelay = 0.f;
    float delayTimer = 0.f;

    void DoInit(const AnimatorTimeOptions& options);
    void DoInit(float value, const AnimatorTimeOptions& options);
    void DoInit(core::Vec2 value, float z, const AnimatorTimeOptions& options);
    void DoUpdate(float dt);
    void Reset();
    float GetOriginalFloat() const { return original[0]; }
    core::Vec2 GetOriginalVector2() const { return {original[0], original[1]}; }
    // Progress 0..1 of the current pass (0 for a zero-length channel).
    float Progress() const;
};

class UI_Animator : public core::Component {
public:
    // ---- canvas opacity ----
    bool usingCanvas = false;
    core::ui::CanvasGroup* canvasGroup = nullptr;
    core::AnimationCurve canvasGroupCurve;
    AnimatorTimeOptions canvasTimeOptions;
    bool transparentBlocksInteractions = false;
    // ---- scale ----
    bool usingScale = false;
    bool scaleSeparateAxes = false;
    core::AnimationCurve scaleCurve, scaleCurve2;
    float scaleMultiplier = 1.f, scaleMultiplier2 = 1.f;
    bool scaleIsAdditive = true;
    AnimatorTimeOptions scaleTimeOptions;
    // ---- rotation ----
    bool usingRotation = false;
    core::AnimationCurve rotationCurve;
    float rotationMultiplier = 1.f;
    bool rotationIsAdditive = false;
    AnimatorTimeOptions rotationTimeOptions;
    // ---- position ----
    bool usingPosition = false;
    core::AnimationCurve positionCurveX, positionCurveY;
    core::Vec2 positionMultiplier{1.f, 1.f};
    AnimatorTimeOptions positionTimeOptionsX, positionTimeOptionsY;
    // ---- tint ----
    bool usingTint = false;
    core::ui::Image* tintImage = nullptr;
    core::Gradient tintGradient;
    AnimatorTimeOptions tintTimeOptions;
    // ---- start ----
    float delayTime = 0.f;
    bool startOnAwake = false;
    bool onlyWhenButtonInteractable = false;
    core::ui::Button* linkedButton = nullptr;
    std::string id;

    // ---- run time ----
    int32_t state = -1;  // -1 not started, 0 start delay, 1 animating, 2 stopped
    float delayTimer = 0.f;
    bool animateForwards = true;
    UI_AnimatorTimeControl canvasTimeControl, scaleTimeControl, scaleTimeControl2, rotationTimeControl,
        positionTimeControlX, positionTimeControlY, tintTimeControl;

    // Starts from the beginning in the given direction.
    void InitFromController(bool forwards);
    // Starts forwards after `d` seconds.
    void InitFromController(float d);
    // Freezes the element; with resetValues it first goes back to its start pose.
    void Stop(bool resetValues);
    bool HasStarted() const { return state != -1; }
    core::ui::Button* GetButton();
    // Starts every animator on `root` and its active descendants forwards.
    static void StartAllRecursive(core::GameObject& root);
    std::string ToString() const { return "Animator " + id; }

    bool InspectUsingCanvas() const { return usingCanvas; }
    bool InspectUsingTint() const { return usingTint; }
    bool InspectUsingScale() const { return usingScale; }
    bool InspectUsingScaleAndSeparateAxes() const { return usingScale && scaleSeparateAxes; }
    bool InspectUsingRotation() const { return usingRotation; }
    bool InspectUsingPosition() const { return usingPosition; }

    void InitControls();
    void Evaluate();

    void start() override;
    void update(float dt) override;
    // One frame of animation of `dt` scaled seconds (update() calls it).
    void Advance(float dt);

private:
    float Directed(float p) const { return animateForwards ? p : 1.f - p; }
    bool created_ = false;
};

// One timed entry of a sequencer.
struct UI_AnimSequencer_Item {
    UI_Animator* animator = nullptr;
    std::vector<std::function<void()>> itemEvent;
    float startTime = 0.f;
    bool hasStarted = false;

    void DoStuff();
    std::string ToString() const;
};

// Starts animators (and authored callbacks) at set times after it begins,
// each item once for the sequencer's life. Times are scaled game time, so a
// paused game holds the sequence.
class UI_Animator_Sequencer : public core::Component {
public:
    bool usingRealTime = false;
    std::vector<UI_AnimSequencer_Item> realTimeList;
    bool realTimeStartOnAwake = false;

    void StartRealTime();
    bool InspectUsingRealTime() const { return usingRealTime; }
    void start() override;

private:
    core::Task RealTimeCR();
};
