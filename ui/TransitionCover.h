#pragma once
// TransitionCover: builds the game's screen transition into a scene. Eight
// brand-coloured bands sweep in from alternate sides one after another, and
// a star closes like a clock hand over the middle at the end; uncovering
// plays it backwards. Every piece is a filled image driven by its own curve
// of the transition value, so the look is all in the curves below.
//
// Ownership: the objects belong to the scene they are built into.
#include "core/Scene.h"
#include "ui/FadeOverlayScript.h"

namespace TransitionCover {
// A root "FadeOverlay" with its own canvas, fully covering (fill 1).
FadeOverlayScript& Build(core::Scene& scene);
}
