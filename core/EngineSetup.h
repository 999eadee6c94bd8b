#pragma once
// EngineSetup: creates the engine's standard systems in their order
// (renderer first, so it is destroyed last). Used by the game's start-up and
// by tests that need a whole engine.
#include <memory>

#include "core/Engine.h"

namespace core {

// Builds an Engine with every standard system installed.
std::unique_ptr<Engine> createEngine(const EngineConfig& cfg);

}  // namespace core
