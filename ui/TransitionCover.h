#pragma once
// TransitionCover: builds the game's screen transition into a scene. Eight
// brand-coloured ribbons with rounded ends sweep in from alternate sides one
// after another, and a badge with a gold star closes like a clock hand over
// the middle at the end; uncovering plays it backwards. Every piece is driven
// by its own curve of the transition value, so the timing is all in the
// curves below.
//
// Ownership: the objects belong to the scene they are built into.
#include "core/Scene.h"
#include "ui/FadeOverlayScript.h"

namespace TransitionCover {
// A root "FadeOverlay" with its own canvas, fully covering (fill 1).
FadeOverlayScript& Build(core::Scene& scene);
}
