/*
 * Drives an element's opacity, tint, scale, rotation and position from curves, one clock per
 * channel. A start runs InitControls, which rewinds the clocks and records the current pose, then
 * Evaluate, which writes the pose for the clocks' progress. After that, each update goes through
 * Advance, which counts down the start delay, moves the clocks and evaluates again. The sequencer
 * at the end polls scaled game time and starts its items once their time is reached.
 */
#include "ui/UI_Animator.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Image.h"
#include "util/ZvUtils.h"

// ---- UI_AnimatorTimeControl ----------------------------------------------------

void UI_AnimatorTimeControl::DoInit(const AnimatorTimeOptions& options) {
    // Reset clears the running state but keeps the recorded pose; the other overloads record that
    // after this call.
    Reset();
    time = options.totalTime;
    doLoop = options.useLoop;
    loopDelay = options.loopDelayTime;
}

void UI_AnimatorTimeControl::DoInit(float value, const AnimatorTimeOptions& options) {
    DoInit(options);
    original[0] = value;
    original[1] = original[2] = 0.f;
}

void UI_AnimatorTimeControl::DoInit(core::Vec2 value, float z, const AnimatorTimeOptions& options) {
    DoInit(options);
    original[0] = value.x;
    original[1] = value.y;
    original[2] = z;
}

void UI_AnimatorTimeControl::Reset() {
    timer = 0.f;
    state = 0;
    delayTimer = 0.f;
}

void UI_AnimatorTimeControl::DoUpdate(float dt) {
    // While the loop delay runs, timer stands still, so the channel holds the pose near the start
    // of its next pass.
    if (state == 1) {
        delayTimer -= dt;
        if (delayTimer <= 0.f) state = 0;
        return;
    }
    timer += dt;
    if (timer < time) return;
    if (doLoop) {
        // With time 1, a timer of 0.95 and dt 0.1 reach 1.05 and continue from 0.05.
        timer -= time;  // the overshoot carries into the next pass
        if (loopDelay != 0.f) {
            state = 1;
            delayTimer = loopDelay;
        }
    } else {
        // Clamping keeps Progress at 1, so a finished channel holds its end pose while longer
        // channels play on.
        timer = time;
    }
}

float UI_AnimatorTimeControl::Progress() const {
    // A zero-length channel stays at one end of its curve: position 0 forwards, 1 backwards.
    if (time == 0.f) return 0.f;
    return ZvUtils::ScaleTo(0.f, 1.f, 0.f, time, timer);
}

// ---- UI_Animator ---------------------------------------------------------------

void UI_Animator::start() {
    // The element takes its start pose before it is first drawn, unless code
    // has started it already.
    if (created_) return;
    created_ = true;
    animateForwards = true;
    // Without startOnAwake the state stays -1: the element shows its start pose and Advance does
    // nothing until code starts it.
    state = -1;
    InitControls();
    delayTimer = 0.f;
    Evaluate();
    if (startOnAwake) {
        state = 0;
        delayTimer = delayTime;
    }
}

void UI_Animator::InitFromController(bool forwards) {
    // Setting created_ here keeps a later start() from resetting an animation that code has
    // already begun.
    created_ = true;
    animateForwards = forwards;
    InitControls();
    // The start pose is applied at once, so it is visible throughout the delay.
    Evaluate();
    state = 0;
    delayTimer = delayTime;
}

void UI_Animator::InitFromController(float d) {
    // The delay is stored, so later starts through the other overload wait this long too.
    delayTime = d;
    InitFromController(true);
}

void UI_Animator::Stop(bool resetValues) {
    created_ = true;
    if (resetValues) {
        InitControls();
        Evaluate();
    }
    // State 2 makes Advance return early; only a new InitFromController call gets the element
    // moving again.
    state = 2;
}

core::ui::Button* UI_Animator::GetButton() {
    if (!linkedButton) linkedButton = gameObject().getComponent<core::ui::Button>();
    return linkedButton;
}

void UI_Animator::StartAllRecursive(core::GameObject& root) {
    for (UI_Animator* a : root.getComponentsInChildren<UI_Animator>()) a->InitFromController(true);
}

void UI_Animator::InitControls() {
    core::GameObject& go = gameObject();
    if (usingTint) {
        if (!tintImage) tintImage = go.getComponent<core::ui::Image>();
        // A channel without its target switches itself off for good; setting the image later does
        // not bring it back unless usingTint is set again.
        if (!tintImage) usingTint = false;
        tintTimeControl.DoInit(tintTimeOptions);
    }
    if (usingRotation) {
        // Brings the base angle into 0 up to 360, since fmod keeps the sign: -90 becomes 270.
        float r = std::fmod(go.localRotation(), 360.f);
        if (r < 0.f) r += 360.f;
        rotationTimeControl.DoInit(r, rotationTimeOptions);
    }
    if (usingScale) scaleTimeControl.DoInit(go.localScale(), 1.f, scaleTimeOptions);
    if (usingCanvas) {
        canvasTimeControl.DoInit(canvasTimeOptions);
        if (!canvasGroup) canvasGroup = go.getComponent<core::ui::CanvasGroup>();
        if (!canvasGroup) usingCanvas = false;
    }
    if (usingPosition) {
        positionTimeControlX.DoInit(go.localPosition().x, positionTimeOptionsX);
        positionTimeControlY.DoInit(go.localPosition().y, positionTimeOptionsY);
    }
}

void UI_Animator::Evaluate() {
    core::GameObject& go = gameObject();
    if (usingCanvas && canvasGroup) {
        canvasGroup->alpha = canvasGroupCurve.evaluate(Directed(canvasTimeControl.Progress()));
        // Only an alpha of exactly 0 blocks interaction; a nearly invisible group can still be
        // used.
        if (transparentBlocksInteractions) canvasGroup->interactable = canvasGroup->alpha != 0.f;
    }
    if (usingTint && tintImage) tintImage->color = tintGradient.evaluate(Directed(tintTimeControl.Progress()));
    if (usingScale) {
        const float q = Directed(scaleTimeControl.Progress());
        const float a = scaleCurve.evaluate(q) * scaleMultiplier;
        // Both axes read their curves at the same progress q; without separate axes, y simply
        // copies x.
        const float b = scaleSeparateAxes ? scaleCurve2.evaluate(q) * scaleMultiplier2 : a;
        const core::Vec2 base = scaleTimeControl.GetOriginalVector2();
        // Additive scale adds the curve to the recorded scale: base 1 and curve value 0.1 give
        // 1.1, where the absolute form would give 0.1.
        go.setLocalScale(scaleIsAdditive ? core::Vec2{a + base.x, b + base.y} : core::Vec2{a, b});
    }
    if (usingRotation) {
        const float v = rotationCurve.evaluate(Directed(rotationTimeControl.Progress())) * rotationMultiplier;
        go.setLocalRotation(rotationIsAdditive ? v + rotationTimeControl.GetOriginalFloat() : v);
    }
    if (usingPosition) {
        // Position is relative to the recorded one: base x 100, curve 0.5 and multiplier 40 give
        // 120.
        const float x = positionCurveX.evaluate(Directed(positionTimeControlX.Progress())) * positionMultiplier.x;
        const float y = positionCurveY.evaluate(Directed(positionTimeControlY.Progress())) * positionMultiplier.y;
        go.setLocalPosition({x + positionTimeControlX.GetOriginalFloat(), y + positionTimeControlY.GetOriginalFloat()});
    }
}

void UI_Animator::update(float dt) { Advance(dt); }

void UI_Animator::Advance(float dt) {
    if (state == 0) {
        delayTimer -= dt;
        // The update that ends the delay moves no clock, so even a delay of 0 spends one update
        // here before motion starts.
        if (delayTimer <= 0.f) {
            state = 1;
            delayTimer = 0.f;
        }
        return;
    }
    if (state != 1) return;
    if (usingCanvas) canvasTimeControl.DoUpdate(dt);
    if (usingScale) {
        scaleTimeControl.DoUpdate(dt);
        if (scaleSeparateAxes) scaleTimeControl2.DoUpdate(dt);
    }
    if (usingRotation) rotationTimeControl.DoUpdate(dt);
    if (usingTint) tintTimeControl.DoUpdate(dt);
    if (usingPosition) {
        positionTimeControlX.DoUpdate(dt);
        positionTimeControlY.DoUpdate(dt);
    }
    if (onlyWhenButtonInteractable) {
        // A disabled button rests at its start pose and plays from the
        // beginning once it can be pressed again.
        core::ui::Button* b = GetButton();
        // An animator with no button on its object plays as if the option were off.
        if (b && !b->isInteractable()) {
            for (UI_AnimatorTimeControl* c : {&canvasTimeControl, &scaleTimeControl, &rotationTimeControl,
                                              &tintTimeControl, &positionTimeControlX, &positionTimeControlY})
                c->timer = 0.f;
        }
    }
    Evaluate();
}

// ---- sequencer -------------------------------------------------------------------

void UI_AnimSequencer_Item::DoStuff() {
    // The animator starts before the callbacks run, so a callback can still stop or redirect it.
    if (animator) animator->InitFromController(true);
    for (auto& fn : itemEvent)
        if (fn) fn();
    hasStarted = true;
}

std::string UI_AnimSequencer_Item::ToString() const {
    if (!animator) return "[Not Set]";
    std::string t = std::to_string(startTime);
    return animator->gameObject().name() + " (" + animator->id + ") : " + t;
}

void UI_Animator_Sequencer::start() {
    if (usingRealTime && realTimeStartOnAwake) StartRealTime();
}

void UI_Animator_Sequencer::StartRealTime() { startTask(RealTimeCR()); }

core::Task UI_Animator_Sequencer::RealTimeCR() {
    // Start times count from here, not from scene load. The loop has no exit and hasStarted is
    // never cleared, so calling StartRealTime again does not replay items that already ran.
    const double t0 = core::time().time;
    for (;;) {
        const double elapsed = core::time().time - t0;
        // The list is walked while callbacks run, so they must not add or remove items in
        // realTimeList. Items due in the same frame start in list order, not by startTime.
        for (UI_AnimSequencer_Item& item : realTimeList)
            if (static_cast<double>(item.startTime) <= elapsed && !item.hasStarted) item.DoStuff();
        co_await core::nextFrame();
    }
}
