#pragma once
// ButtonAnimator: press feedback and idle highlight of a button. Pressing
// swells it a little, releasing settles it back, and a click gives a short
// squash; the highlight (wiggle or slow pulse) runs endlessly underneath.
//
// Only the newest press, release or click animation runs: each one stops
// the previous, so fast repeated taps never leave an older tween finishing
// after a newer one and parking the button at a stale size. The highlight
// is separate and keeps running.
//
// Ownership: a component on the button. It animates `t`, which is
// optionalLinkedTransform (borrowed; e.g. the button's face) or its own
// object. Its tweens die with that object.
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/anim/Tween.h"
#include "core/ui/PointerHandlers.h"

class ButtonAnimator : public core::Component,
                       public core::ui::PointerDownHandler,
                       public core::ui::PointerUpHandler,
                       public core::ui::PointerClickHandler {
public:
    enum class HighlightMode { None = 0, WiggleFast = 1, WiggleSlow = 2, ScaleSlow = 3 };

    core::GameObject* optionalLinkedTransform = nullptr;
    HighlightMode highlightMode = HighlightMode::None;
    core::GameObject* t = nullptr;
    float originalScale = 1.f;
    core::Sequence s1;

    // Picks the animated object and its resting size, then starts the
    // highlight. Runs before the first frame, once the authored fields are set.
    void start() override;
    // (Re)starts the highlight for highlightMode, replacing the running one.
    void SetHighlightMode();

    void onPointerDown(core::ui::PointerEventData& e) override;
    void onPointerUp(core::ui::PointerEventData& e) override;
    void onPointerClick(core::ui::PointerEventData& e) override;

    // The running press, release or click animation (empty when none ran yet).
    const core::Tween& PressFeedback() const { return feedback_; }

private:
    core::GameObject& Target() { return t ? *t : gameObject(); }
    void Replace(core::Tween next);

    core::Tween feedback_;
};
