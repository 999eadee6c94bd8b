#pragma once
// ScreenFramework: how the screen framework meets the game's start-up.
//
//   RegisterDevelopmentScenes  the developer screens "UI_DevScreenA",
//                   "UI_DevScreenB", the overlay "UI_DevOverlay" and the
//                   launcher (the game's scenes are in screens/ScreenList);
//   Install         the game-state starter and the automation runner's
//                   screen name. `developerScene` is the --scene start,
//                   which becomes the current screen. The other process-wide
//                   objects (sound, images, analytics) are the entry's to
//                   make (core/main/ProcessObjects).
#include <string>

#include "core/Engine.h"
#include "core/Scene.h"

namespace ScreenFramework {

void RegisterDevelopmentScenes(core::SceneManager& scenes);
void Install(core::Engine& engine, const std::string& developerScene);

// Scene builders (one file each).
void BuildBackgroundScene(core::Scene& scene);
void BuildRequiredObjects(core::Scene& scene);
void RegisterDevScreens(core::SceneManager& scenes);
void RegisterDevLauncher(core::SceneManager& scenes);

}  // namespace ScreenFramework
