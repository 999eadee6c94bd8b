#pragma once
// EngineDemo: the engine's living example scene. It shows sprites, a tween,
// a task, a button, text in three scripts, a sound and a scroll view, so one
// screenshot tells whether the engine draws and runs correctly.
#include "core/Scene.h"

namespace core {
void BuildEngineDemo(Scene& scene);
// Registers it as "EngineDemo" (benchmarks use it alone).
void RegisterEngineDemo(SceneManager& scenes);
}
