#pragma once
// The round's scenes: "pop_scene_game_traditional" (the round itself: the
// background, the cards of both layouts, the rack, the meter, the boards,
// the level texts, the lucky-charm badge and the countdown), "Hud" (pause
// button, pause panel, tally cards, call-speed panel) and
// "RequiredLevelStuff" (the pause switch and the round's set-up runner).
#include "core/Scene.h"

namespace LevelScenes {
inline constexpr const char* kRoundScene = "pop_scene_game_traditional";
// The same round scene with a four-card developer start.
inline constexpr const char* kRoundScene4Cards = "pop_scene_game_traditional_4cards";
inline constexpr const char* kHudScene = "Hud";
inline constexpr const char* kRequiredScene = "RequiredLevelStuff";

void BuildRoundScene(core::Scene& scene);
void BuildRoundScene4Cards(core::Scene& scene);
void BuildHudScene(core::Scene& scene);
void BuildRequiredLevelStuff(core::Scene& scene);
}  // namespace LevelScenes
