#pragma once
// The round's scenes: "pop_scene_game_traditional" (the round itself: the
// background, the cards of both layouts, the rack, the meter, the boards,
// the level texts, the lucky-charm badge, the countdown and the zone loader
// that adds the picture's frame, round/RoundZoneScenes.h), "Hud" (pause
// button, tally cards, call-speed panel; the screen list adds the pause
// panel from screens/) and "RequiredLevelStuff" (the pause switch, the
// round's set-up runner and the object kept across screen changes).
#include "core/Scene.h"
#include "ui/SceneNames.h"

class HUDControllerScript;

namespace LevelScenes {
inline constexpr const char* kRoundScene = SceneNames::kRound;
// The same round scene with a four-card developer start.
inline constexpr const char* kRoundScene4Cards = SceneNames::kRound4Cards;
inline constexpr const char* kHudScene = SceneNames::kHud;
inline constexpr const char* kRequiredScene = SceneNames::kRequiredLevelStuff;

void BuildRoundScene(core::Scene& scene);
void BuildRoundScene4Cards(core::Scene& scene);
// The round's HUD; the screens layer adds the pause panel to it.
HUDControllerScript& BuildHudScene(core::Scene& scene);
void BuildRequiredLevelStuff(core::Scene& scene);
}  // namespace LevelScenes
