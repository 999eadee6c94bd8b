#include "ui/ButtonAnimatorGame.h"

namespace {
// Screen y grows downwards: pressed sits below the centre, released above.
constexpr float kPressedY = 5.f;
constexpr float kReleasedY = -5.f;
constexpr float kMoveTime = 0.1f;
}  // namespace

void ButtonAnimatorGame::start() { t = optionalLinkedTransform ? optionalLinkedTransform : &gameObject(); }

void ButtonAnimatorGame::onPointerDown(core::ui::PointerEventData& /*e*/) { MoveTo(kPressedY); }

void ButtonAnimatorGame::onPointerUp(core::ui::PointerEventData& /*e*/) { MoveTo(kReleasedY); }

void ButtonAnimatorGame::MoveTo(float y) {
    move_.kill();
    move_ = core::tweenPositionY(t ? *t : gameObject(), y, kMoveTime).setEase(core::Ease::InOutBack);
}
