#pragma once
// MapDecorations: life over the level map — a hot-air balloon that drifts
// across the sky, one way and then back, bobbing in the wind, and two
// butterflies fluttering over the meadow at the bottom. None of it takes a
// tap: the map under it scrolls and its levels open as before.
//
// The balloon's crossings are states of an AnimController (a fresh crossing
// each time, alternating directions); its bob, and the butterflies' flight,
// are WaveMoves; their wings are SpriteAnimControllers.
//
// Ownership: the objects belong to the map's scene, under its canvas.
#include "core/GameObject.h"

namespace MapDecorations {

// Builds the layer "Sky" under `canvas` (over the map, under the controls).
core::GameObject& Build(core::GameObject& canvas);

}  // namespace MapDecorations
