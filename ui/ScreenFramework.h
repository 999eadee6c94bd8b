#pragma once
// ScreenFramework: how the screen framework meets the game's start-up.
//
//   Install         the game-state starter and the automation runner's
//                   screen name. `developerScene` is the --scene start,
//                   which becomes the current screen. The other process-wide
//                   objects (sound, images, analytics) are the entry's to
//                   make (core/main/ProcessObjects).
#include <string>

#include "core/Engine.h"
#include "core/Scene.h"

namespace ScreenFramework {

void Install(core::Engine& engine, const std::string& developerScene);

// Scene builders (one file each).
void BuildBackgroundScene(core::Scene& scene);
void BuildRequiredObjects(core::Scene& scene);

}  // namespace ScreenFramework
