#pragma once
// RoundScenes: registers the round's scenes with the scene manager.
#include "core/Scene.h"

void RegisterRoundScenes(core::SceneManager& scenes);
