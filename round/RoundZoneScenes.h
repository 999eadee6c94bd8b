#pragma once
// The round's zone backgrounds, added beside the round scene by its zone
// loader: "RoundZone1" (the frame of the round's picture: a soft vignette
// that keeps the eye on the cards) and "ZoneOverlay_MegaBingo" (the same
// frame warmed with a golden glow, for a mega-bingo round). The round's own
// picture stays in the round scene, which places it.
#include "core/Scene.h"

namespace RoundZoneScenes {
void BuildZone1(core::Scene& scene);
void BuildMegaBingoOverlay(core::Scene& scene);
}  // namespace RoundZoneScenes
