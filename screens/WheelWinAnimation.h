#pragma once
// WheelWinAnimation: the moment the daily wheel pays. The prize popup pops
// in with an overshoot, its picture drops in and bounces, the amount
// punches in, a shower of confetti bursts over it and the coins fly; then it
// keeps celebrating (the picture bobs, the glow breathes) until the player
// goes on.
//
//   auto& win = WheelWinAnimation::Build(popup, burst);
//   ...
//   win.SetState(WheelWinAnimation::kWin);  // when the wheel stops
//
// Each win throws its own confetti object, which tidies itself away when
// its pieces have fallen (ParticleSystemAutoDestroy).
//
// Ownership: the Animation and AnimController are components of the popup;
// the coin burst is borrowed from the same scene.
#include "core/GameObject.h"

class AnimController;
class PrizeBurst;

namespace WheelWinAnimation {

inline constexpr const char* kWin = "Win";
inline constexpr const char* kCelebrate = "Celebrate";
// Name of each win's confetti object, a child of the popup.
inline constexpr const char* kConfettiName = "confetti";
// Draws over the wheel screen's canvas.
inline constexpr int kConfettiSortingOrder = 1;

// The popup needs children "popupImage", "popupAmtText" and "popupGlow".
AnimController& Build(core::GameObject& popup, PrizeBurst* coins);

// A one-shot confetti shower under `parent` that removes itself when done.
core::GameObject& ThrowConfetti(core::GameObject& parent);

}  // namespace WheelWinAnimation
