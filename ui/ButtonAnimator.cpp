/*
 * Turns pointer events into short scale tweens and runs an endless highlight beside them. start()
 * has to come first, as it fixes the animated object and the resting size; until then Target()
 * falls back to the component's own object and the size to 1. Press, release and click compute
 * absolute sizes from originalScale and pass their tween through Replace(), while the highlight
 * loop lives in s1.
 */
#include "ui/ButtonAnimator.h"

#include <memory>

namespace {
constexpr float kPressGrow = 1.05f;
constexpr float kClickSquash = 0.8f;
constexpr float kFeedbackTime = 0.1f;
constexpr float kWiggleDegrees = 10.f;

// Turns `obj` by `degrees` from wherever it is when this step begins. A
// positive turn is counter-clockwise on screen (the engine counts clockwise).
core::Tween RotateBy(core::GameObject& obj, float degrees, float duration) {
    // Shared because both lambdas need the same start angle after this call has returned. The
    // getter stores it and reports 0, so the tween runs from 0 to `degrees`: from 5 with degrees
    // 10, the setter ends at 5 - 10 = -5.
    auto base = std::make_shared<float>(0.f);
    return core::tweenFloat(
               [&obj, base] {
                   *base = obj.localRotation();
                   return 0.f;
               },
               [&obj, base](float turned) { obj.setLocalRotation(*base - turned); }, degrees, duration, &obj)
        .setEase(core::Ease::Linear);
}

core::Tween ScaleTo(core::GameObject& obj, float scale, float duration, core::Ease ease) {
    return core::tweenScale(obj, scale, duration).setEase(ease);
}
}  // namespace

void ButtonAnimator::start() {
    t = optionalLinkedTransform ? optionalLinkedTransform : &gameObject();
    // Only x is read, so the object is expected to be scaled evenly.
    originalScale = t->localScale().x;
    SetHighlightMode();
}

void ButtonAnimator::SetHighlightMode() {
    core::GameObject& obj = Target();
    s1.kill();
    s1 = {};
    switch (highlightMode) {
        case HighlightMode::None:
            // Returns before setLoops(), leaving s1 empty and the object upright.
            obj.setLocalRotation(0.f);
            return;
        case HighlightMode::WiggleFast:
            s1 = core::makeSequence()
                     .append(RotateBy(obj, kWiggleDegrees, 0.3f))
                     .append(RotateBy(obj, -kWiggleDegrees, 0.3f));
            break;
        case HighlightMode::WiggleSlow:
            s1 = core::makeSequence()
                     .append(RotateBy(obj, kWiggleDegrees, 1.f))
                     .append(RotateBy(obj, kWiggleDegrees, 1.f));
            break;
        case HighlightMode::ScaleSlow:
            // Absolute sizes: the pulse is authored for buttons at rest size 1.
            s1 = core::makeSequence()
                     .append(ScaleTo(obj, 1.05f, 0.5f, core::Ease::Linear))
                     .append(ScaleTo(obj, 1.f, 0.5f, core::Ease::Linear));
            break;
    }
    s1.setLoops(-1, core::LoopType::Restart);
}

void ButtonAnimator::Replace(core::Tween next) {
    feedback_.kill();
    feedback_ = std::move(next);
}

void ButtonAnimator::onPointerDown(core::ui::PointerEventData& /*e*/) {
    // Taken from the resting size, not the current one, so quick presses don't compound: at rest
    // size 2 the goal stays 2.1.
    Replace(ScaleTo(Target(), originalScale * kPressGrow, kFeedbackTime, core::Ease::InOutBack));
}

void ButtonAnimator::onPointerUp(core::ui::PointerEventData& /*e*/) {
    Replace(ScaleTo(Target(), originalScale, kFeedbackTime, core::Ease::InOutBack));
}

void ButtonAnimator::onPointerClick(core::ui::PointerEventData& /*e*/) {
    core::GameObject& obj = Target();
    Replace(core::makeSequence()
                .append(ScaleTo(obj, originalScale * kClickSquash, kFeedbackTime, core::Ease::InOutQuint))
                .append(ScaleTo(obj, originalScale, kFeedbackTime, core::Ease::InOutQuint)));
}
