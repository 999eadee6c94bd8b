#pragma once
// ProcessObjects: the objects that live for the whole process, made once at
// start-up before the first scene: the volume controller and the one music
// player (which also plays every button's click), the game-state starter,
// the image loader, analytics and the advertising identifier. The screen
// framework only uses them; making them is the entry's job.
//
// `developerScene` is the --scene start, which becomes the current screen.
// Everything made belongs to the engine's persistent scene.
#include <string>

namespace core {
class Engine;
}

namespace game {
void InstallProcessObjects(core::Engine& engine, const std::string& developerScene);
}  // namespace game
