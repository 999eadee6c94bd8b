#pragma once
// ButtonAnimatorGame: the in-round buttons' press feedback. The button's
// face sinks while pressed and springs up when released. The positions are
// fixed heights around the parent's centre (5 px below, 5 px above), not
// offsets from where the face was, so repeated presses never drift.
//
// Like ButtonAnimator, only the newest of the two moves runs.
//
// Ownership: a component on the button; `t` is optionalLinkedTransform
// (borrowed) or its own object.
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/anim/Tween.h"
#include "core/ui/PointerHandlers.h"

class ButtonAnimatorGame : public core::Component,
                           public core::ui::PointerDownHandler,
                           public core::ui::PointerUpHandler {
public:
    core::GameObject* optionalLinkedTransform = nullptr;
    core::GameObject* t = nullptr;

    void start() override;
    void onPointerDown(core::ui::PointerEventData& e) override;
    void onPointerUp(core::ui::PointerEventData& e) override;

private:
    void MoveTo(float y);
    core::Tween move_;
};
